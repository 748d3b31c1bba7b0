/*
 * Translates between the journal's general readings and the few numbers an astrology reading
 * keeps, and supplies the callbacks by which the journal lists, searches, checks and shows them.
 * The chart texts are not stored: cycleText walks a new EnergyCycle from the year of birth each
 * time they are asked for. Each callback that needs the birth data extracts it again from the
 * reading it is given, so nothing is shared between calls.
 */
#include "AstrologyRecord.h"

#include "EnergyCycle.h"

#include <QJsonObject>

namespace hexaloom::astrology {

namespace {

// English month names, so that a date the lists allow but the calendar does not
// (31 February) still reads as the user chose it.
const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// The chart as the window sets it out, north at the top: one row a line.
QString chartRows(const EnergyChartPage &page)
{
    // Pairs an index into chartNumbers with the compass name printed before its number.
    struct Place {
        int position;
        const char *name;
    };
    // Chart positions do not run in reading order, so this table sets the layout: the top row
    // prints chartNumbers[1], [5] and [3], and the centre is chartNumbers[0].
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
    return chart.join(QLatin1Char('\n'));
}

// The page's list of years under its own heading ("The Base Year", "Years Of").
record::TextSection yearsSection(const EnergyChartPage &page)
{
    // The first non-empty line is the heading and the rest are the years. An empty list gives an
    // empty heading, since takeFirst needs at least one entry.
    QStringList years = page.yearList.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QString heading = years.isEmpty() ? QString() : years.takeFirst().trimmed();
    if (heading.endsWith(QLatin1Char(':')))
        heading.chop(1);
    return {heading, years.join(QLatin1Char('\n')), 1};
}

} // namespace

BirthRecord BirthRecord::of(const record::Reading &reading)
{
    // A missing or non-numeric value reads as 0, which matches writeTo leaving zeros out.
    const QJsonObject birth = reading.fields.value(QStringLiteral("birth")).toObject();
    return {birth.value(QStringLiteral("year")).toInt(), birth.value(QStringLiteral("month")).toInt(),
            birth.value(QStringLiteral("day")).toInt(), reading.fields.value(QStringLiteral("baseNumber")).toInt()};
}

void BirthRecord::writeTo(record::Reading &reading) const
{
    // The birth object is left out only when all three numbers are zero; a year alone is still
    // written, with month and day 0.
    reading.putField(
        QStringLiteral("birth"),
        QJsonObject{{QStringLiteral("year"), year}, {QStringLiteral("month"), month}, {QStringLiteral("day"), day}},
        year == 0 && month == 0 && day == 0);
    reading.putField(QStringLiteral("baseNumber"), baseNumber, baseNumber == 0);
}

QString BirthRecord::dateText() const
{
    // Without a year there is no date text, even if a month or day is set.
    if (year == 0)
        return QString();
    QString text;
    if (day > 0)
        text += QString::number(day) + QLatin1Char(' ');
    // The range check also guards the array index. {1975, 3, 7} gives "7 March 1975", while {1975,
    // 0, 0} gives just "1975".
    if (month >= 1 && month <= 12)
        text += QLatin1String(kMonths[month - 1]) + QLatin1Char(' ');
    return text + QString::number(year);
}

bool BirthRecord::isValid() const
{
    // Zero passes in every field because it stands for a value that was not set.
    return month >= 0 && month <= 12 && day >= 0 && day <= 31 && baseNumber >= 0 && baseNumber <= 9;
}

record::ReadingText cycleText(const BirthRecord &birth)
{
    record::ReadingText text;
    // The chart's years are those the window's list offers; another year has no chart.
    if (birth.year <= 0 || birth.year > 9999)
        return text;
    EnergyCycle cycle;
    // Held as an optional so that the loop can end on the empty result of nextYear. The range
    // check above keeps the year within qint16.
    std::optional<EnergyChartPage> page = cycle.startReading(qint16(birth.year));
    // The counter turns the year of birth into the year of each page: 1975 gives pages headed 1975
    // to 1983, three sections a page, 27 in all.
    for (int shown = 0; page; ++shown, page = cycle.nextYear()) {
        text << record::TextSection{QStringLiteral("%1: %2").arg(birth.year + shown).arg(page->headline),
                                    page->presenceLine + QStringLiteral("\n\n") + page->description};
        text << record::TextSection{QStringLiteral("The Chart"), chartRows(*page), 1};
        text << yearsSection(*page);
    }
    return text;
}

record::ReadingKind astrologyReadingKind()
{
    record::ReadingKind kind;
    kind.program = kAstrologyProgramId;
    kind.caption = QStringLiteral("IChing Astrology");
    kind.summary = [](const record::Reading &reading) {
        const BirthRecord birth = BirthRecord::of(reading);
        QString text = QStringLiteral("Born ") + birth.dateText();
        if (birth.baseNumber > 0)
            text += QStringLiteral(", base number ") + QString::number(birth.baseNumber);
        return text;
    };
    kind.searchText = [](const record::Reading &reading) {
        const BirthRecord birth = BirthRecord::of(reading);
        if (birth.year == 0)
            return QString();
        QStringList words{birth.dateText()};
        // The numeric form is added only for a complete date, padded with zeros so that 7 March
        // 1975 is found as 1975-03-07.
        if (birth.month >= 1 && birth.month <= 12 && birth.day > 0)
            words << QStringLiteral("%1-%2-%3")
                         .arg(birth.year, 4, 10, QLatin1Char('0'))
                         .arg(birth.month, 2, 10, QLatin1Char('0'))
                         .arg(birth.day, 2, 10, QLatin1Char('0'));
        return words.join(QLatin1Char('\n'));
    };
    kind.fields = [](const record::Reading &reading) {
        const BirthRecord birth = BirthRecord::of(reading);
        QList<std::pair<QString, QString>> fields{{QStringLiteral("Date of birth"), birth.dateText()}};
        if (birth.baseNumber > 0)
            fields.append({QStringLiteral("Base number"), QString::number(birth.baseNumber)});
        return fields;
    };
    kind.text = [](const record::Reading &reading) { return cycleText(BirthRecord::of(reading)); };
    kind.accepts = [](const record::Reading &reading) { return BirthRecord::of(reading).isValid(); };
    return kind;
}

} // namespace hexaloom::astrology
