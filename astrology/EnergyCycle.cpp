/*
 * Computes the pages of a reading from a year of birth. startReading sets the year and clears the
 * count and the base number; nextYear and previousYear then move year and count together, so their
 * difference stays the year of birth. Find_YearNumber derives the year's number and
 * Display_EnergyChart turns the state into a page.
 */
#include "EnergyCycle.h"

#include "AstrologyTexts.h"

namespace hexaloom::astrology {

namespace {

int floorMod(int value, int divisor)
{
    const int r = value % divisor;
    // C++ keeps the sign of the dividend: for 2020, 2017 - 2020 = -3 becomes 6.
    return r < 0 ? r + divisor : r;
}

QString yearList(qint16 chartYear, bool baseYear)
{
    static const QString crlf = QStringLiteral("\r\n");
    QString text = baseYear ? QStringLiteral("The Base Year: ") : QStringLiteral("Years Of: ");
    text += crlf;
    const int lines = baseYear ? 10 : 9;
    for (int i = 0; i < lines; ++i)
        text += QString::number(int(chartYear) + 9 * i) + crlf;
    return text;
}

} // namespace

qint16 EnergyCycle::yearNumber(int year)
{
    // The number falls by one each year and wraps: 2017 gives 1, 2016 gives 2, 2009 gives 9 and
    // 2018 gives 9.
    return qint16(floorMod(2017 - year, kPositions) + 1);
}

EnergyChartPage EnergyCycle::startReading(qint16 yearOfBirth)
{
    intChartYear = yearOfBirth;
    intNextCount = 0;
    intBaseNumber = 0;
    return Find_YearNumber();
}

std::optional<EnergyChartPage> EnergyCycle::nextYear()
{
    if (intNextCount >= kLastMove)
        return std::nullopt;
    ++intNextCount;
    ++intChartYear;
    return Find_YearNumber();
}

std::optional<EnergyChartPage> EnergyCycle::previousYear()
{
    if (intNextCount <= 0)
        return std::nullopt;
    --intNextCount;
    --intChartYear;
    return Find_YearNumber(); // the base number stays the year of birth's
}

void EnergyCycle::reset()
{
    intNextCount = 0;
    intBaseNumber = 0;
}

EnergyChartPage EnergyCycle::Find_YearNumber()
{
    intYearNumber = yearNumber(intChartYear);
    // Zero means not yet set, as year numbers run from 1 to 9. Later pages keep the first year's
    // number.
    if (intBaseNumber == 0)
        intBaseNumber = intYearNumber;
    return Display_EnergyChart();
}

EnergyChartPage EnergyCycle::Display_EnergyChart() const
{
    EnergyChartPage page;
    for (int k = 0; k < kPositions; ++k)
        page.chartNumbers[k] = qint16(floorMod(intYearNumber - 1 + k, kPositions) + 1);

    // The nine numbers are all different, so the base is found once. Born in 1980 the base is 2;
    // the 1981 chart starts 1, 2, so it stands at position 1.
    for (int k = 0; k < kPositions; ++k) {
        if (page.chartNumbers[k] == intBaseNumber) {
            page.basePosition = k;
            break;
        }
    }

    const int p = page.basePosition;
    page.headline = p == 0 ? QStringLiteral("Base Year Number %1").arg(intBaseNumber)
                           : QStringLiteral("Energy Cycle Chart %1").arg(p + 1);
    page.presenceLine = QStringLiteral("Base Number is Present in %1 Year").arg(AstrologyTexts::strYearNames().at(p));
    page.baseYearTitle = intNextCount == 0;
    page.yearList = yearList(intChartYear, page.baseYearTitle);
    page.description = AstrologyTexts::strYearTexts().at(p);
    return page;
}

} // namespace hexaloom::astrology
