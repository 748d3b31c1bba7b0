#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace hexaloom::tarot {

// One row of the hexagram-to-card table: a hexagram number and its cards in order.
struct CorrelationRow {
    int hexagram = 0;
    QList<qint16> cards;
};

// Reads the table format: "<hexagram>: <card> [<card> [<card>]]" a line, "#" starting
// a comment. A row with a hexagram outside 1 to 64, no card, more than three cards or
// a card outside 0 to 77 is left out; a hexagram's first row wins. Each row left out
// adds a line to *problems, saying where it is and what is wrong with it.
QList<CorrelationRow> parseCorrelation(const QString &text, QStringList *problems = nullptr);

// The table built into the program, read once, in file order.
const QList<CorrelationRow> &correlationTable();
// What reading the table found wrong with it, in plain words for the user, or an
// empty string when every row was read.
QString correlationReport();
// Reads the table from this text in place of the built-in one, from now on (a
// damaged or edited table, for the tests); an empty text brings the built-in one back.
void useCorrelationTable(const QString &text);

// The cards of a hexagram number; empty when the table has no row for it.
QList<qint16> cardsForHexagram(int number);

// The cards of the hexagram whose pattern is strVal, found through the hexagram
// table; empty when no hexagram has that pattern (a cast of fewer than six lines).
QList<qint16> cardsForPattern(const QString &strVal);

} // namespace hexaloom::tarot
