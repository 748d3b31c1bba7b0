#pragma once

#include "Reading.h"
#include "ReadingKinds.h"

#include <QString>

namespace hexaloom::astrology {

// The astrology program's id in the journal: never changes once released.
inline constexpr int kAstrologyProgramId = 3;

// What an astrology reading keeps in its own fields: the date of birth as
// chosen in the lists ("birth": {"year", "month", "day"}; the lists allow dates
// such as 31 February, so it is kept as three numbers) and the base number 1 to
// 9 ("baseNumber"), each left out where zero.
struct BirthRecord {
    int year = 0;
    int month = 0;
    int day = 0;
    int baseNumber = 0;

    static BirthRecord of(const record::Reading &reading);
    void writeTo(record::Reading &reading) const;

    // "7 March 1975"; empty when no year is set.
    QString dateText() const;
    // Values the lists could have given.
    bool isValid() const;

    bool operator==(const BirthRecord &) const = default;
};

// The whole nine-year cycle of a reading, rebuilt from its year of birth: for
// each year its headline, the year the base number is present in, its text,
// the chart and the years it stands for.
record::ReadingText cycleText(const BirthRecord &birth);

// How the journal keeps, lists, finds (by the year, or the whole date of birth
// written out or as 1975-03-07) and shows an astrology reading.
record::ReadingKind astrologyReadingKind();

} // namespace hexaloom::astrology
