#pragma once

#include "AstrologyRecord.h"
#include "CastRecord.h"
#include "Journal.h"
#include "NumerologyRecord.h"
#include "Reading.h"
#include "TarotRecord.h"

#include <QMetaType>
#include <QString>

// Readings of every program for the journal tests, and a field-by-field comparison.
namespace journalsamples {

using hexaloom::record::Reading;

// The ids of the four programs, as their folders give them.
inline constexpr int kIChing = hexaloom::reading::kIChingProgramId;
inline constexpr int kTarot = hexaloom::tarot::kTarotProgramId;
inline constexpr int kAstrology = hexaloom::astrology::kAstrologyProgramId;
inline constexpr int kNumerology = hexaloom::numerology::kNumerologyProgramId;

// Registers the reading kinds of the suite's four programs, as the suite does
// when it registers the programs, for tests that use the journal alone.
void registerProgramKinds();

// 41 Sun Decrease with lines 2 and 5 changing, becoming 42 I Increase.
Reading iching();
// 1 Ch'ien The Creative, no changing lines, cast by hand, three cards.
Reading tarot();
// Born 7 March 1975, base number 7.
Reading astrology();
// John Ronald Tolkien, nine result lines, the last one empty as the window leaves it.
Reading numerology();

// An I Ching reading of the hexagram of this number (1 to 64), cast without a
// changing line, under its own key.
Reading ichingOf(int number);

// The i-th reading of a long run: every program in turn, each with its own key,
// time and texts, so that a reading read back shows which one it is.
Reading numbered(int i);

// The fields that differ, named with both values; empty when the readings are equal.
QString differences(const Reading &expected, const Reading &actual);

} // namespace journalsamples

Q_DECLARE_METATYPE(hexaloom::record::Reading)
Q_DECLARE_METATYPE(hexaloom::journal::JournalStatus)
