#include "Dealing.h"

#include "CardCatalogue.h"

#include <numeric>
#include <vector>

namespace hexaloom::spreads {

QList<LaidCard> deal(int count, bool reversals, const Uniform &uniform)
{
    count = qBound(0, count, tarot::kCardCount);
    std::vector<int> deck(tarot::kCardCount);
    std::iota(deck.begin(), deck.end(), 0);
    QList<LaidCard> laid;
    for (int i = 0; i < count; ++i) {
        // The draw picks one of the cards not yet dealt; a source that strays
        // out of [0, 1) still picks one of them.
        const int left = tarot::kCardCount - i;
        const int pick = i + qBound(0, static_cast<int>(uniform() * left), left - 1);
        std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(pick)]);
        const bool reversed = reversals && uniform() < 0.5;
        laid << LaidCard{deck[static_cast<size_t>(i)], reversed};
    }
    return laid;
}

} // namespace hexaloom::spreads
