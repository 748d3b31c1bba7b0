#pragma once

#include "Casting.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

namespace hexaloom::core {

// A changing line of a cast and what the classic says of it.
struct ChangingLine {
    int place = 0; // 1 (bottom) to 6 (top)
    int value = 0; // 6: yin turning yang; 9: yang turning yin
    QStringList statement;
};

// Which texts a full reading shows, in the order it shows them.
struct FullReadingPlan {
    // The hexagram as cast: a changing yang line counts as yang, a changing
    // yin line as yin.
    QString castPattern;
    // The statements of the changing lines, from line 1 up.
    QList<ChangingLine> changingLines;
    // The classic's statement for all six lines changing: only when they all
    // change in the one hexagram that has such a statement (1 or 2).
    QStringList allLinesStatement;
    // The hexagram after the change; empty when no line changes.
    QString relatingPattern;
};

// The plan for a complete cast (six values of 6 to 9); nothing while a line is
// missing or a value is out of range.
std::optional<FullReadingPlan> planFullReading(const LineValues &lines);

// "Line 2: yin, changing to yang" for a 6 in the second place.
QString changingLineHeading(const ChangingLine &line);

} // namespace hexaloom::core
