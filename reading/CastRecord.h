#pragma once

#include "Casting.h"
#include "CastingMethod.h"
#include "Reading.h"
#include "ReadingKinds.h"

#include <QList>
#include <QString>

#include <array>

namespace hexaloom::reading {

// The I Ching program's id in the journal: never changes once released.
inline constexpr int kIChingProgramId = 1;

// A hexagram as the reading showed it: its number 1 to 64 and its title; number 0 for none.
struct HexagramRef {
    int number = 0;
    QString title;

    bool isEmpty() const { return number == 0 && title.isEmpty(); }
    bool operator==(const HexagramRef &) const = default;
};

// What a reading of the coins keeps of its cast, in the reading's own fields:
// "lines" (six digits 6 to 9, line 1 first), "first" and "second" ({"number",
// "title"}), each left out where empty, and "method", how the lines were made
// (left out for the coins, which the reading's cast-by-hand mark tells apart).
// The Tarot's readings keep their cast the same way.
struct CastRecord {
    // Line 1 (bottom) to line 6 (top), values 6 to 9; 0 where none.
    std::array<int, 6> lines{};
    HexagramRef first;  // the hexagram as cast
    HexagramRef second; // after the changing lines have turned; empty without changing lines
    // How the lines were made. A reading kept before the method was kept has
    // none: it was cast with three coins, or with own coins where it says it
    // was cast by hand.
    core::CastingMethod method = core::CastingMethod::ThreeCoins;

    // Read from a reading's fields; members missing or of another type stay empty.
    static CastRecord of(const record::Reading &reading);
    // Into a reading's fields, the other fields left as they are; a reading of
    // own coins is also marked cast by hand.
    void writeTo(record::Reading &reading) const;

    // The numbers 1 to 6 of the lines cast as 6 or 9, from the bottom up.
    QList<int> changingLines() const;
    // "lines 2 and 5", "line 3", "lines 1, 4 and 6"; empty without changing lines.
    QString changingLinesText() const;
    // The lines as the casting code takes them.
    core::LineValues lineValues() const;
    // No line, or six lines of 6 to 9.
    bool isWhole() const;

    bool operator==(const CastRecord &) const = default;
};

// What the journal shows of a cast, each hexagram named by its number in the
// one form of core::hexagramDisplayName (the titles kept are for the search):
// for the list, "41 損 Sǔn, Decrease → 42 益 Yì, Increase, lines 2 and 5"; the
// words a search finds (both titles kept, also without their apostrophes and
// marks, and both hexagrams' characters and pinyin); the fields (hexagram, changing lines, what it
// becomes, the lines, the method).
QString castSummary(const record::Reading &reading);
QString castSearchText(const record::Reading &reading);
QList<std::pair<QString, QString>> castFields(const record::Reading &reading);
// How the cast was made, "with three coins"; empty without lines.
QString castMethodText(const record::Reading &reading);

// How the journal keeps, lists, finds and shows an I Ching reading: its full
// reading, which opens in the full reading window too.
record::ReadingKind ichingReadingKind();

} // namespace hexaloom::reading
