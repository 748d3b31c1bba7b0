#include "ReadingTexts.h"

#include "CardCatalogue.h"
#include "EnergyCycle.h"
#include "HexagramTable.h"
#include "LineModel.h"

namespace hexaloom::journal {

namespace {

// The row of the table the reading names: by its title as it was kept, or by its
// number should a later version have reworded the title.
const core::Hexagram *hexagramOf(const HexagramRef &ref)
{
    const QList<core::Hexagram> &table = core::hexagramTable();
    for (const core::Hexagram &row : table) {
        if (row.title == ref.title)
            return &row;
    }
    for (const core::Hexagram &row : table) {
        if (ref.number > 0 && core::titleNumber(row.title) == ref.number)
            return &row;
    }
    return nullptr;
}

void addCast(const Reading &reading, ReadingText &text)
{
    const HexagramRef &shown = reading.second.isEmpty() ? reading.first : reading.second;
    if (const core::Hexagram *hexagram = hexagramOf(shown)) {
        text << TextSection{QStringLiteral("The Judgement: ") + hexagram->title, hexagram->judgementText()};
        text << TextSection{QStringLiteral("The Image"), hexagram->imageText()};
    }
    core::LineValues lines{};
    for (size_t i = 0; i < 6; ++i)
        lines[i] = static_cast<qint16>(reading.lines[i]);
    QString changed = core::displayLines(lines).changedLines;
    if (!changed.isEmpty()) {
        changed.chop(2); // the box's last CR LF
        text << TextSection{QStringLiteral("Changing Lines"), changed};
    }
}

void addCards(const Reading &reading, ReadingText &text)
{
    const tarot::CardTexts &cards = tarot::cardTexts();
    for (const CardRef &card : reading.cards) {
        if (card.index < 0 || card.index >= tarot::kCardCount)
            continue;
        const tarot::CardText &meaning = cards[static_cast<size_t>(card.index)];
        // As the card viewer labels them.
        text << TextSection{card.name, QStringLiteral("Description: ") + meaning.description +
                                           QStringLiteral("\nReverse Description: ") + meaning.reverseDescription};
    }
}

void addChart(const Reading &reading, ReadingText &text)
{
    if (reading.birthYear <= 0)
        return;
    astrology::EnergyCycle cycle;
    const astrology::EnergyChartPage page = cycle.startReading(qint16(reading.birthYear));

    // The nine positions as the chart sets them out, north at the top.
    struct Place {
        int position;
        const char *name;
    };
    static const Place rows[3][3] = {{{1, "North-west"}, {5, "North"}, {3, "North-east"}},
                                     {{2, "West"}, {0, "Centre"}, {7, "East"}},
                                     {{6, "South-west"}, {4, "South"}, {8, "South-east"}}};
    QStringList chart;
    for (const auto &row : rows) {
        QStringList places;
        for (const Place &place : row)
            places << QLatin1String(place.name) + QLatin1Char(' ') +
                          QString::number(page.chartNumbers[static_cast<size_t>(place.position)]);
        chart << places.join(QStringLiteral(", "));
    }
    text << TextSection{QStringLiteral("Base Year Chart"), chart.join(QLatin1Char('\n'))};
    text << TextSection{page.headline, page.presenceLine + QStringLiteral("\n\n") + page.description};

    QStringList years = page.yearList.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!years.isEmpty())
        years.removeFirst(); // its heading
    text << TextSection{QStringLiteral("The Base Years"), years.join(QLatin1Char('\n'))};
}

} // namespace

ReadingText readingText(const Reading &reading)
{
    ReadingText text;
    switch (reading.program) {
    case Program::IChing: addCast(reading, text); break;
    case Program::Tarot:
        addCast(reading, text);
        addCards(reading, text);
        break;
    case Program::Astrology: addChart(reading, text); break;
    case Program::Numerology: break;
    }
    return text;
}

} // namespace hexaloom::journal
