#pragma once

#include <array>
#include <QString>

namespace hexaloom::tarot {

// The catalogue holds 78 cards, indexed 0 to 77.
inline constexpr int kCardCount = 78;

// A card's upright and reversed meaning.
struct CardText {
    QString description;
    QString reverseDescription;
};
using CardTexts = std::array<CardText, kCardCount>;

// The catalogue name of a card, or an empty string outside 0 to 77.
QString catalogueName(int index);

// Reads the card text format: a block per card opened by "=== <index> <name>",
// then "upright: " and "reversed: " lines. A block whose index or name does not
// match the catalogue is skipped, a card's first block wins, and whatever is
// missing stays empty.
CardTexts parseCardTexts(const QString &text);

// The texts built into the program, read once.
const CardTexts &cardTexts();

} // namespace hexaloom::tarot
