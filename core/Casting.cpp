#include "Casting.h"

#include <cfenv>
#include <cmath>

namespace hexaloom::core {

int coinFromDraw(float r)
{
    // nearbyint rounds half to even in the default rounding mode.
    return std::nearbyint(r) >= 1.0f ? 1 : 0;
}

Toss throwCoins(const std::function<float()> &draw)
{
    Toss toss;
    for (int i = 0; i < 3; ++i) {
        toss.coins[i] = coinFromDraw(draw());
        toss.value = static_cast<qint16>(toss.value + (toss.coins[i] ? 3 : 2));
    }
    return toss;
}

Toss tossOfCoins(const std::array<int, 3> &coins)
{
    Toss toss;
    for (size_t i = 0; i < 3; ++i) {
        toss.coins[i] = coins[i] == 1 ? 1 : 0;
        toss.value = static_cast<qint16>(toss.value + (toss.coins[i] ? 3 : 2));
    }
    return toss;
}

bool CastState::store(qint16 value)
{
    intLines[static_cast<size_t>(intLineNo)] = value;
    if (intLineNo <= 4) {
        ++intLineNo;
        return false;
    }
    return true;
}

void CastState::clear()
{
    intLines.fill(0);
    intLineNo = 0;
}

} // namespace hexaloom::core
