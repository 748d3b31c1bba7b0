#pragma once

#include <QList>

#include <functional>

namespace hexaloom::spreads {

// One card of a spread: its catalogue index 0 to 77, and whether it lies
// upside down.
struct LaidCard {
    int index = 0;
    bool reversed = false;

    bool operator==(const LaidCard &) const = default;
};

// A draw of the random source, uniform in [0, 1).
using Uniform = std::function<double()>;

// Shuffles the 78 cards and deals the first count of them (0 to 78), never
// the same card twice. For each card in turn one draw picks it from the cards
// left, and, when reversals are on, a second draw turns it upside down when it
// is below one half.
QList<LaidCard> deal(int count, bool reversals, const Uniform &uniform);

} // namespace hexaloom::spreads
