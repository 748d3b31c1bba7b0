#pragma once

#include <array>
#include <functional>
#include <QtGlobal>

namespace hexaloom::core {

// Line values: three coins, heads counting 3 and tails 2, give 6, 7, 8 or 9;
// 0 marks a line not cast yet. 6 and 9 are the changing lines.
using LineValues = std::array<qint16, 6>;

// A draw r in [0, 1) rounded half to even: below 0.5 and exactly 0.5 are tails (0).
int coinFromDraw(float r);

inline bool isLineValue(int value)
{
    return value >= 6 && value <= 9;
}
inline bool isChanging(int value)
{
    return value == 6 || value == 9;
}

// One throw of three coins.
struct Toss {
    std::array<int, 3> coins{}; // 1 heads, 0 tails, in the order thrown
    qint16 value = 0;
};

// Throws three coins with draws from the given source (one draw a coin, in order).
Toss throwCoins(const std::function<float()> &draw);

// Three coins as a person tossed them by hand (1 heads, 0 tails), counted as a
// throw is: heads 3, tails 2. Any value but 1 counts as tails.
Toss tossOfCoins(const std::array<int, 3> &coins);

// The six slots of a cast, filled from the bottom line up.
struct CastState {
    LineValues intLines{};
    qint16 intLineNo = 0; // the slot the next toss fills, 0 to 5

    // Stores a line in the next slot; true when it was the sixth line.
    bool store(qint16 value);
    // Back to an empty cast.
    void clear();
};

} // namespace hexaloom::core
