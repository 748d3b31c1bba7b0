/*
 * Picks the texts that carry a reading by how many of its lines change. The line places are sorted
 * into changing and still ones, the number of changing ones selects a row of the rule table, and
 * the row's pick is turned into an ordered list of kinds and places. One pick can serve two
 * counts, since the lists of places already hold the right number of lines.
 */
#include "LinesToWeigh.h"

#include "LineModel.h"

#include <algorithm>

namespace hexaloom::core {

namespace {

enum class Pick {
    CastJudgement,
    ChangingLinesUpperFirst,
    BothJudgements,
    UnchangingLinesLowerFirst,
    RelatingJudgementOrAllLines,
};

// A row's position in the table is its number of changing lines, so the rows cannot be reordered.
struct ZhuXiRow {
    Pick pick;
    const char16_t *reason;
};

// One row for each number of changing lines, 0 to 6.
constexpr ZhuXiRow kZhuXiRules[7] = {
    {Pick::CastJudgement, u"With no line changing, the situation stands as cast: the judgement of the cast "
                          u"hexagram speaks for it."},
    {Pick::ChangingLinesUpperFirst, u"With one line changing, that line speaks for the reading."},
    {Pick::ChangingLinesUpperFirst, u"With two lines changing, both lines speak, and the upper one leads."},
    {Pick::BothJudgements, u"With three lines changing, the two judgements speak together: the cast hexagram's "
                           u"first, then the one it becomes."},
    {Pick::UnchangingLinesLowerFirst, u"With four lines changing, the weight passes to the hexagram the cast "
                                      u"becomes: its two lines that stay still speak, the lower one first."},
    {Pick::UnchangingLinesLowerFirst, u"With five lines changing, the one line that stays still speaks, read in "
                                      u"the hexagram the cast becomes."},
    {Pick::RelatingJudgementOrAllLines, u"With all six lines changing, the situation has turned into the hexagram "
                                        u"it becomes, and that hexagram's judgement speaks."},
};

constexpr const char16_t *kAllLinesReason = u"With all six lines changing in hexagram 1 or 2, the classic's own "
                                            u"statement for all six lines speaks.";

} // namespace

std::optional<LinesToWeigh> zhuXiLinesToWeigh(const LineValues &lines)
{
    // This comes first because the rest relies on six valid values: they give full six-digit
    // patterns.
    if (!std::all_of(lines.begin(), lines.end(), [](qint16 v) { return isLineValue(v); }))
        return std::nullopt;

    LinesToWeigh result;
    result.castPattern = castPattern(lines, false);
    QList<int> changingPlaces, stillPlaces;
    // Going from place 1 up leaves both lists in ascending order, which the branches below rely
    // on. Values 7, 9, 8, 6, 7, 8 give changing places 2 and 4, and still places 1, 3, 5 and 6.
    for (int place = 1; place <= 6; ++place)
        (isChanging(lines[static_cast<size_t>(place - 1)]) ? changingPlaces : stillPlaces).append(place);
    result.changing = static_cast<int>(changingPlaces.size());
    if (result.changing > 0)
        result.relatingPattern = castPattern(lines, true);

    const ZhuXiRow &row = kZhuXiRules[result.changing];
    result.reason = QString::fromUtf16(row.reason);
    switch (row.pick) {
    case Pick::CastJudgement: result.texts = {{WeighedText::CastJudgement, 0}}; break;
    case Pick::ChangingLinesUpperFirst:
        for (auto place = changingPlaces.crbegin(); place != changingPlaces.crend(); ++place)
            result.texts.append({WeighedText::CastLine, *place});
        break;
    case Pick::BothJudgements:
        result.texts = {{WeighedText::CastJudgement, 0}, {WeighedText::RelatingJudgement, 0}};
        break;
    case Pick::UnchangingLinesLowerFirst:
        // Already lowest first: values 9, 9, 7, 6, 8, 6 leave places 3 and 5, in that order.
        for (int place : stillPlaces)
            result.texts.append({WeighedText::RelatingLine, place});
        break;
    case Pick::RelatingJudgementOrAllLines:
        // With all six lines changing, "111111" means six nines and "000000" six sixes. Any
        // mixture of the two takes the judgement of the hexagram it becomes, with the reason from
        // the table.
        if (result.castPattern == QStringLiteral("111111") || result.castPattern == QStringLiteral("000000")) {
            result.texts = {{WeighedText::AllLinesStatement, 0}};
            result.reason = QString::fromUtf16(kAllLinesReason);
        } else {
            result.texts = {{WeighedText::RelatingJudgement, 0}};
        }
        break;
    }
    return result;
}

} // namespace hexaloom::core
