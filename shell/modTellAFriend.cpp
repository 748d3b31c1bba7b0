/*
 * Checks the five values of a referral and turns them into a web address opened in the browser.
 * SendReferral runs missingValueError first, then the length check, and only values that pass both
 * reach referralAddress and modHelp::OpenWebPage. An empty string from a check means that it
 * passed. The e-mail checks in addressError are not on that path, so a caller runs them
 * separately.
 */
#include "modTellAFriend.h"

#include "modHelp.h"
#include "Services.h"

#include <QUrl>

namespace hexaloom::inline shell::modTellAFriend {

QString addressError(const Referral &referral)
{
    // Case counts here, and two empty addresses are equal, so they get this message and not the
    // next.
    if (referral.email == referral.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    if (!referral.email.contains(QLatin1Char('@')) || !referral.friendEmail.contains(QLatin1Char('@')))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!referral.email.contains(QLatin1Char('.')) || !referral.friendEmail.contains(QLatin1Char('.')))
        return QStringLiteral("Please Enter Proper Email Address");
    return {};
}

QString missingValueError(const Referral &referral)
{
    // The rows refer to the caller's strings without copying them; their order decides which
    // message wins when several values are missing.
    const struct {
        const QString &value;
        const QString &placeholder;
        const char *message;
    } checks[] = {
        {referral.name, kNamePlaceholder, "Please Enter Your Name"},
        {referral.email, kEmailPlaceholder, "Please Enter Your Email"},
        {referral.message, kMessagePlaceholder, "Please Enter Your Message"},
        {referral.friendName, kFriendNamePlaceholder, "Please Enter Your Friend's Name"},
        {referral.friendEmail, kFriendEmailPlaceholder, "Please Enter Your Friend's Email"},
    };
    for (const auto &check : checks) {
        if (check.value.isEmpty() || check.value == check.placeholder)
            return QString::fromUtf8(check.message);
    }
    return {};
}

QString referralAddress(const Services &services, const Referral &referral)
{
    // Percent-encoding leaves only ASCII, so Latin-1 loses nothing: "é" becomes "%C3%A9".
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return modHelp::address(services, modHelp::Page::ReferAFriendPage) + QStringLiteral("?taf1=") +
           encoded(referral.name) + QStringLiteral("&taf2=") + encoded(referral.email) + QStringLiteral("&taf3=") +
           encoded(referral.message) + QStringLiteral("&taf4=") + encoded(referral.friendName) +
           QStringLiteral("&taf5=") + encoded(referral.friendEmail) + QStringLiteral("&taf6=") +
           encoded(modHelp::address(services, modHelp::Page::SuiteSitePage));
}

QString messageTooLong()
{
    return QStringLiteral("Your Message Cannot Be Longer Than %1 Characters").arg(kMaxMessageLength);
}

qsizetype messageLength(const QString &message)
{
    // The size counts CR and LF apart, so one is taken off per pair: "a\r\nb" has size 4 and
    // length 3.
    return message.size() - message.count(QStringLiteral("\r\n"));
}

bool SendReferral(const Services &services, const Referral &referral)
{
    QString error = missingValueError(referral);
    if (error.isEmpty() && messageLength(referral.message) > kMaxMessageLength)
        error = messageTooLong();
    if (!error.isEmpty()) {
        services.dialogs.message(error, MsgIcon::Critical, MsgButtons::Ok, kAppTitle);
        return false;
    }
    modHelp::OpenWebPage(services, referralAddress(services, referral));
    return true;
}

} // namespace hexaloom::inline shell::modTellAFriend
