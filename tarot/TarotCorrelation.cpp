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

// One row, or a row with hexagram 0 when the line does not hold a valid one.
CorrelationRow parseRow(const QString &line)
{
    CorrelationRow row;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return row;
    bool ok = false;
    const int hexagram = line.left(colon).trimmed().toInt(&ok);
    if (!ok || hexagram < 1 || hexagram > 64)
        return row;
    const QStringList fields = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.isEmpty() || fields.size() > kMaxCardsPerRow)
        return row;
    for (const QString &field : fields) {
        const int card = field.toInt(&ok);
        if (!ok || card < 0 || card >= kCardCount)
            return row;
        row.cards.append(qint16(card));
    }
    row.hexagram = hexagram;
    return row;
}

} // namespace

QList<CorrelationRow> parseCorrelation(const QString &text)
{
    QList<CorrelationRow> rows;
    QSet<int> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.simplified();
        if (line.isEmpty())
            continue;
        const CorrelationRow row = parseRow(line);
        if (row.hexagram == 0 || seen.contains(row.hexagram))
            continue;
        seen.insert(row.hexagram);
        rows.append(row);
    }
    return rows;
}

const QList<CorrelationRow> &correlationTable()
{
    static const QList<CorrelationRow> table = [] {
        QFile file(QStringLiteral(":/data/tarot/correlation.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QList<CorrelationRow>();
        return parseCorrelation(QString::fromUtf8(file.read(kMaxFileBytes)));
    }();
    return table;
}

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
