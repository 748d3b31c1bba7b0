#pragma once

#include "Casting.h"

#include <optional>
#include <QList>
#include <QString>

namespace hexaloom::core {

// A text of a reading that a rule picks to weigh.
enum class WeighedText {
    CastJudgement,     // the judgement of the cast hexagram
    CastLine,          // a changing line's statement in the cast hexagram
    RelatingJudgement, // the judgement of the hexagram the cast becomes
    RelatingLine,      // an unchanging line's statement in the hexagram the cast becomes
    AllLinesStatement, // the classic's statement for all six lines changing (1 and 2 only)
};

struct TextToWeigh {
    WeighedText kind = WeighedText::CastJudgement;
    int place = 0; // 1 (bottom) to 6 (top) for a line, 0 otherwise
    bool operator==(const TextToWeigh &) const = default;
};

// What a rule picks for one cast, most weighty first.
struct LinesToWeigh {
    int changing = 0;        // how many lines change, 0 to 6
    QString castPattern;     // as cast
    QString relatingPattern; // after the change; empty when no line changes
    QList<TextToWeigh> texts;
    QString reason; // one sentence saying why these texts
};

// Zhu Xi's rules, by the number of changing lines: none, the cast judgement;
// one, that line; two, both lines, the upper first; three, both judgements,
// the cast one first; four, the two unchanging lines of the relating
// hexagram, the lower first; five, its one unchanging line; six, its
// judgement, or the statement for all six lines when the cast is 1 or 2.
// Nothing while a line is missing or a value is outside 6 to 9.
std::optional<LinesToWeigh> zhuXiLinesToWeigh(const LineValues &lines);

} // namespace hexaloom::core
