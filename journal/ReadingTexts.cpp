#include "ReadingTexts.h"

#include "EnergyCycle.h"
#include "FullReading.h"

namespace hexaloom::journal {

namespace {

// The full reading of the cast and the cards chosen, for the I Ching and the Tarot.
void addCast(const Reading &reading, ReadingText &text)
{
    core::LineValues lines{};
    for (size_t i = 0; i < 6; ++i)
        lines[i] = static_cast<qint16>(reading.lines[i]);
    QList<int> cards;
    for (const CardRef &card : reading.cards)
        cards << card.index;
    text << fullReading(lines, cards);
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
    case Program::IChing:
    case Program::Tarot: addCast(reading, text); break;
    case Program::Astrology: addChart(reading, text); break;
    case Program::Numerology: break;
    }
    return text;
}

} // namespace hexaloom::journal
