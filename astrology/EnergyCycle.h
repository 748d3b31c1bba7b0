#pragma once

#include "EnergyChartPage.h"

#include <optional>

namespace hexaloom::astrology {

// One astrology reading: the year of birth and the eight years after it.
struct EnergyCycle {
    static constexpr int kPositions = 9;
    static constexpr qint16 kLastMove = 8;

    // The year number 1 to 9 of any calendar year.
    static qint16 yearNumber(int year);

    EnergyChartPage startReading(qint16 yearOfBirth);
    // The following year's page, or nothing once the reading shows its ninth page.
    std::optional<EnergyChartPage> nextYear();
    // The page before, or nothing on the page of the year of birth.
    std::optional<EnergyChartPage> previousYear();
    // Going back to the input page forgets the walk and the base number.
    void reset();

    EnergyChartPage Find_YearNumber();
    EnergyChartPage Display_EnergyChart() const;

    qint16 intChartYear = 0;
    qint16 intYearNumber = 0;
    qint16 intNextCount = 0;
    qint16 intBaseNumber = 0;
};

} // namespace hexaloom::astrology
