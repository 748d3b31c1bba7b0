#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace hexaloom::astrology {

// The content of one page of the energy cycle chart.
struct EnergyChartPage {
    std::array<qint16, 9> chartNumbers{}; // year numbers by chart position 0 to 8
    int basePosition = 0;                 // where the base number stands this year
    QString headline;
    QString presenceLine;
    QString yearList;
    QString description;
    bool baseYearTitle = false; // first page of a reading
};

} // namespace hexaloom::astrology
