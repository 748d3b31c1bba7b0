#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace hexaloom::record {

// Numbers as a reader says them: "2", "2 and 5", "1, 4 and 6".
QString joinNumbers(const QList<int> &numbers);
// A count with its thousands grouped, as a reader says it: "1,000,000".
QString groupedNumber(qint64 number);

// The longest texts the journal keeps. A name and a question as long as a
// one-line box takes them; notes generously, about five hundred pages, and no
// more, so that the notes box lays out even one line of them in a fraction of
// a second. A longer text is cut at its bound and the user told.
constexpr qsizetype kNameMaxLength = 32767;
constexpr qsizetype kQuestionMaxLength = 32767;
constexpr qsizetype kNotesMaxLength = 1000000;

// The first max characters of the text, and an ellipsis after them when there
// was more; never half of a character written with two.
QString boundedText(const QString &text, qsizetype max);
// Just the first max characters, never half of a character written with two.
QString textPrefix(const QString &text, qsizetype max);

// One completed reading of any program, as the journal keeps it: what every
// program's reading has, and the program's own fields as one JSON object that
// the program writes and reads (its reading kind, ReadingKinds.h, shows them).
// The caller fills in complete values (titles, card names, result lines): the
// journal is a store and does not look anything up.
struct Reading {
    qint64 id = 0;      // given by the journal when the reading is saved
    QString key;        // the caller's key for this reading (a UUID made when it completed)
    qint64 program = 0; // the id of the program that made it, which never changes once released
    QDateTime created;  // kept in UTC, shown in local time
    QString name;
    QString question;
    bool castByHand = false; // the coins were set by hand, not tossed
    QString notes;
    // The program's own fields, as it wrote them.
    QJsonObject fields;

    // Puts one of the program's fields, or leaves it out where it is empty, so
    // that a field never set and one set empty are kept alike.
    void putField(const QString &member, const QJsonValue &value, bool empty);
    // Cuts the name, the question and the notes to the lengths the journal
    // keeps; the words of those cut ("name", "question", "notes"), in that order.
    QStringList bound();

    bool operator==(const Reading &) const = default;
};

} // namespace hexaloom::record

// The journal keeps these records: its code names them as its own.
namespace hexaloom::journal {
using namespace hexaloom::record;
} // namespace hexaloom::journal
