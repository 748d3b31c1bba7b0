#include "FullReadingPlan.h"

#include "LineModel.h"
#include "LineTexts.h"

#include <algorithm>

namespace hexaloom::core {

std::optional<FullReadingPlan> planFullReading(const LineValues &lines)
{
    if (!std::all_of(lines.begin(), lines.end(), [](qint16 v) { return isLineValue(v); }))
        return std::nullopt;

    FullReadingPlan plan;
    plan.castPattern = castPattern(lines, false);
    const LineStatements *cast = findLineStatements(plan.castPattern);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!isChanging(lines[i]))
            continue;
        ChangingLine line;
        line.place = static_cast<int>(i) + 1;
        line.value = lines[i];
        if (cast)
            line.statement = cast->lines[i];
        plan.changingLines.append(line);
    }
    if (plan.changingLines.size() == 6 && cast)
        plan.allLinesStatement = cast->allLines;
    if (!plan.changingLines.isEmpty())
        plan.relatingPattern = castPattern(lines, true);
    return plan;
}

QString changingLineHeading(const ChangingLine &line)
{
    const bool yin = line.value == 6;
    return QStringLiteral("Line %1: %2, changing to %3")
        .arg(line.place)
        .arg(yin ? QStringLiteral("yin") : QStringLiteral("yang"),
             yin ? QStringLiteral("yang") : QStringLiteral("yin"));
}

} // namespace hexaloom::core
