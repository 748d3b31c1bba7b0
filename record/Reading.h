#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace hexaloom::journal {

// Numbers as a reader says them: "2", "2 and 5", "1, 4 and 6".
QString joinNumbers(const QList<int> &numbers);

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

    bool operator==(const Reading &) const = default;
};

} // namespace hexaloom::journal
