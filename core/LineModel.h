#pragma once

#include "Casting.h"

#include <array>
#include <QString>

namespace hexaloom::core {

// The line glyphs drawn as text in the figures' labels.
inline const QString strYang = QStringLiteral("----------------");
inline const QString strYin = QStringLiteral("------    ------");
inline const QString strChangingYin = QStringLiteral("------ x ------");
inline const QString strChangingYang = QStringLiteral("------ o ------");

QString firstFigureGlyph(int value);  // the cast with its change marks
QString secondFigureGlyph(int value); // after the changing lines have turned
QString postChangeDigit(int value);   // "1" yang, "0" yin, after any change; empty outside 6 to 9
QString castDigit(int value);         // "1" yang, "0" yin, as cast, before any change; empty outside 6 to 9

// The label names of each line, slot 0 (line 1, bottom) to slot 5 (line 6, top).
QString firstFigureLabel(int slot);  // Label6 .. Label1
QString secondFigureLabel(int slot); // Label7 .. Label12

// What the two figures, the changed-lines box and the trigram digits show for a cast.
struct LineDisplay {
    std::array<bool, 6> drawn{}; // false: the line's labels keep their captions
    std::array<QString, 6> firstGlyph;
    std::array<QString, 6> secondGlyph;
    QString changedLines;             // "Line N Changed" CR LF for each changing line, from line 1 up
    std::array<QString, 3> Bottom_H1; // digits of lines 1, 2, 3
    std::array<QString, 3> Top_H1;    // digits of lines 4, 5, 6
};

LineDisplay displayLines(const LineValues &marksArray);

// Lower trigram read from its top line down (lines 3, 2, 1), then the upper (6, 5, 4).
QString composePattern(const std::array<QString, 3> &Bottom_H1, const std::array<QString, 3> &Top_H1);

// The pattern of a complete cast: the hexagram as cast, or after its changing
// lines have turned (the one the reading window shows). Shorter than six
// characters while lines are missing.
QString castPattern(const LineValues &lines, bool afterChange);

// The hexagrams of context of a six-digit pattern (the form above); empty for
// anything else. The nuclear hexagram takes lines 2, 3 and 4 as its lower
// trigram and 3, 4 and 5 as its upper; the opposite turns every line over; the
// inverse is the figure upside down.
QString nuclearPattern(const QString &pattern);
QString oppositePattern(const QString &pattern);
QString inversePattern(const QString &pattern);

// Whether line place (1 bottom to 6 top) of a six-digit pattern is yang; false
// outside the pattern.
bool patternLineIsYang(const QString &pattern, int place);

// A line's traditional name, from its place (1 bottom to 6 top) and kind:
// "Nine at the beginning", "Six in the second place", ..., "Nine at the top".
// Yin lines are called six and yang lines nine. Empty outside 1 to 6.
QString traditionalLineName(int place, bool yang);

} // namespace hexaloom::core
