#pragma once

#include "Casting.h"

#include <array>
#include <functional>
#include <optional>
#include <QString>

namespace hexaloom::core {

// How a reading was cast, as the journal keeps it with the reading.
enum class CastingMethod { ThreeCoins, OwnCoins, YarrowStalks, EnteredValues };

inline constexpr std::array<CastingMethod, 4> kCastingMethods{
    CastingMethod::ThreeCoins, CastingMethod::OwnCoins, CastingMethod::YarrowStalks, CastingMethod::EnteredValues};

// The methods the Casting Method menu offers, in its order; coins set by hand
// are a way of tossing the three coins, not a choice of their own.
inline constexpr std::array<CastingMethod, 3> kMenuCastingMethods{
    CastingMethod::ThreeCoins, CastingMethod::YarrowStalks, CastingMethod::EnteredValues};

// The name kept in a reading's fields: "three-coins", "own-coins",
// "yarrow-stalks" or "entered-values". Never changes once readings carry it.
QString castingMethodName(CastingMethod method);

// The method a kept name stands for; nothing for any other text.
std::optional<CastingMethod> castingMethodFromName(const QString &name);

// The method of a kept reading. A reading kept before the method was kept
// names none and says only whether its coins were set by hand.
CastingMethod keptCastingMethod(const QString &name, bool castByHand);

// How the journal says it: "with three coins", "by hand (own coins)",
// "with yarrow stalks", "entered by hand (line values)".
QString castingMethodText(CastingMethod method);

// The Casting Method menu's caption: "&Three Coins", "&Yarrow Stalks",
// "&Enter Line Values"; empty for own coins, which the menu does not offer.
QString castingMethodMenuText(CastingMethod method);

// A typed line value as the entry offers it: "6 old yin", "7 young yang",
// "8 young yin", "9 old yang"; empty outside 6 to 9.
QString lineValueText(int value);

// Uniform draws in [0, 1): the services' random numbers, or a script in tests.
using RandomDraw = std::function<float()>;

// One line as a method made it.
struct MadeLine {
    qint16 value = 0;            // 6 to 9
    std::array<int, 3> coins{};  // three coins: 1 heads, 0 tails, in the order thrown
    std::array<int, 3> counts{}; // yarrow stalks: what each division left, 5 or 9, then 4 or 8 twice
};

// The three counts of a yarrow line as the window shows them: "5 · 8 · 4".
QString yarrowCountsText(const std::array<int, 3> &counts);

// The yarrow stalks, one draw a division. The first division leaves 5 when the
// draw is below 0.75 and 9 otherwise; the second and third leave 4 below 0.5
// and 8 otherwise. Draws that are exact multiples of 1/2^24, as the services
// give, meet these odds exactly.
int yarrowFirstDivision(float draw);
int yarrowLaterDivision(float draw);
// A small count (4 or 5) counts 3, a large one (8 or 9) counts 2.
int yarrowCountValue(int count);
// One line from three divisions, in order; its value is the sum of the counts' values.
MadeLine divideStalks(const RandomDraw &draw);

// A way of making the six lines: from the random source (coins, stalks) or
// from a value the user types. The reading windows ask it for each line and
// need not know which method it is.
class LineMaker {
public:
    virtual ~LineMaker() = default;
    virtual CastingMethod method() const = 0;
    // True when lines come from the random source, false when they are typed.
    virtual bool drawsLines() const = 0;
    // The next line from the draws; nothing for a method whose lines are typed.
    virtual std::optional<MadeLine> drawLine(const RandomDraw &draw) const = 0;
    // A typed value taken as the next line; nothing for a method that draws
    // its lines, or a value outside 6 to 9.
    virtual std::optional<MadeLine> takeLine(int value) const = 0;
};

// The line maker of a method. Own coins toss like three coins: the coins the
// user sets by hand are counted by tossOfCoins.
const LineMaker &lineMaker(CastingMethod method);

} // namespace hexaloom::core
