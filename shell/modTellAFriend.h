#pragma once

#include <QString>

namespace hexaloom::inline services {
struct Services;
} // namespace hexaloom::inline services

namespace hexaloom::inline shell {

// The "Refer A Friend" form of the farewell window: its placeholders, its checks
// and the referral page address built from the typed values.
namespace modTellAFriend {

inline const QString kNamePlaceholder = QStringLiteral("Your Name");
inline const QString kEmailPlaceholder = QStringLiteral("Your Email Address");
inline const QString kMessagePlaceholder = QStringLiteral("Your Message");
inline const QString kFriendNamePlaceholder = QStringLiteral("Friend's Name");
inline const QString kFriendEmailPlaceholder = QStringLiteral("Friend's Email Address");

// The longest message the form takes, and the longest name or e-mail address
// (as long as an e-mail address can be): with every value at its limit the
// referral's address stays far below what one program argument may hold.
inline constexpr int kMaxMessageLength = 1000;
inline constexpr int kMaxFieldLength = 254;

// The five values read from the form, each trimmed of blanks.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The form's checks of the two e-mail addresses (distinct, with "@" and "."):
// the message of the first that fails, or an empty string.
QString addressError(const Referral &referral);

// The check of each value in turn (empty or still its placeholder): the message
// of the first that fails, or an empty string.
QString missingValueError(const Referral &referral);

// The referral page with the values as query parameters taf1 to taf6; every value
// is percent-encoded so that a typed "&" or "#" stays part of its value.
QString referralAddress(const Services &services, const Referral &referral);

// What the user is told when the message reaches its limit.
QString messageTooLong();

// The message's length as its box counts it: a line break (sent as CR LF) is one character.
qsizetype messageLength(const QString &message);

// Checks the values (name, e-mail, message, friend's name, friend's e-mail) and
// the message's length, and
// opens the referral page; a failed check shows its message and sends nothing.
// True when the page was opened.
bool SendReferral(const Services &services, const Referral &referral);

} // namespace modTellAFriend
} // namespace hexaloom::inline shell
