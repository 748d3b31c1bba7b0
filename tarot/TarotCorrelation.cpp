/*
 * Maps hexagrams to Tarot cards from a text table whose rows hold a hexagram's number, a colon and
 * one to three card indexes. The table is parsed on first use and kept in one static Table, the
 * rows beside the problems found; lookups read the rows, correlationReport the problems.
 * useCorrelationTable replaces both in place. cardsForPattern goes from the cast to its hexagram,
 * then to the number in the title, then to the row.
 */
#include "TarotCorrelation.h"

#include "CardCatalogue.h"
#include "HexagramTable.h"

#include <QFile>
#include <QSet>
#include <QStringList>

namespace hexaloom::tarot {

namespace {

constexpr qint64 kMaxFileBytes = 1 << 20;
constexpr int kMaxCardsPerRow = 3;

// One row, or a row with hexagram 0 and *why set when the line does not hold a valid one.
CorrelationRow parseRow(const QString &line, QString *why)
{
    CorrelationRow row;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        *why = QStringLiteral("has no colon after a hexagram's number");
        return row;
    }
    bool ok = false;
    const int hexagram = line.left(colon).trimmed().toInt(&ok);
    if (!ok || hexagram < 1 || hexagram > 64) {
        *why = QStringLiteral("names no hexagram from 1 to 64");
        return row;
    }
    const QStringList fields = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.isEmpty() || fields.size() > kMaxCardsPerRow) {
        *why = fields.isEmpty() ? QStringLiteral("names no card") : QStringLiteral("names more than three cards");
        return row;
    }
    for (const QString &field : fields) {
        const int card = field.toInt(&ok);
        if (!ok || card < 0 || card >= kCardCount) {
            *why = QStringLiteral("names a card that is no number from 0 to 77");
            return row;
        }
        row.cards.append(qint16(card));
    }
    // Set last, so that an early return above leaves the number 0 beside whatever cards were
    // already read.
    row.hexagram = hexagram;
    return row;
}

} // namespace

QList<CorrelationRow> parseCorrelation(const QString &text, QStringList *problems)
{
    QList<CorrelationRow> rows;
    QSet<int> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QString line = lines.at(number);
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        // Turns tabs into single spaces and drops a CR at the line's end, which the split on
        // spaces in parseRow relies on.
        line = line.simplified();
        if (line.isEmpty())
            continue;
        QString why;
        const CorrelationRow row = parseRow(line, &why);
        // The first valid row of a hexagram wins; a later one is reported and left out, so a
        // number occurs at most once in the result.
        if (row.hexagram != 0 && seen.contains(row.hexagram))
            why = QStringLiteral("is a second row for hexagram %1").arg(row.hexagram);
        if (!why.isEmpty()) {
            if (problems) {
                const QString shown = line.size() > 40 ? line.left(40) + QStringLiteral("...") : line;
                // Blank and comment lines are counted too, so the number matches the line's place
                // in the text. The line and the reason go in by one call, so a "%3" inside the
                // quoted line is not taken for a placeholder.
                problems->append(QStringLiteral("line %1: \"%2\" %3").arg(number + 1).arg(shown, why));
            }
            continue;
        }
        seen.insert(row.hexagram);
        rows.append(row);
    }
    return rows;
}

namespace {

QString builtInTable()
{
    QFile file(QStringLiteral(":/data/tarot/correlation.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(kMaxFileBytes));
}

struct Table {
    QList<CorrelationRow> rows;
    QStringList problems;
};

Table &table()
{
    static Table read = [] {
        Table t;
        t.rows = parseCorrelation(builtInTable(), &t.problems);
        return t;
    }();
    return read;
}

} // namespace

const QList<CorrelationRow> &correlationTable()
{
    return table().rows;
}

QString correlationReport()
{
    const QStringList &problems = table().problems;
    if (problems.isEmpty())
        return QString();
    // A line break of the message box is a lone CR.
    constexpr qsizetype kShown = 5;
    QString report = QStringLiteral("The card table of this copy of TW Hexaloom is damaged or has been edited. These "
                                    "rows of it were left out, and a hexagram whose row was left out has no Tarot "
                                    "cards:");
    for (qsizetype i = 0; i < problems.size() && i < kShown; ++i)
        report += QLatin1Char('\r') + problems.at(i);
    // With seven problems, five are listed and the report adds "and 2 more."
    if (problems.size() > kShown)
        report += QStringLiteral("\rand %1 more.").arg(problems.size() - kShown);
    return report + QStringLiteral("\rEvery other reading works as before.");
}

void useCorrelationTable(const QString &text)
{
    Table &t = table();
    // parseCorrelation appends to the list it is given, so the old problems must go first.
    // References handed out by correlationTable see the new rows afterwards.
    t.problems.clear();
    t.rows = parseCorrelation(text.isEmpty() ? builtInTable() : text, &t.problems);
}

// An empty list means that the table holds no row for the number.
QList<qint16> cardsForHexagram(int number)
{
    for (const CorrelationRow &row : correlationTable()) {
        if (row.hexagram == number)
            return row.cards;
    }
    return {};
}

QList<qint16> cardsForPattern(const QString &strVal)
{
    const core::Hexagram *hexagram = core::findHexagram(strVal);
    if (!hexagram)
        return {};
    return cardsForHexagram(core::titleNumber(hexagram->title));
}

} // namespace hexaloom::tarot
