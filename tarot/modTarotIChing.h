#pragma once

#include "CardCatalogue.h"
#include "TarotCardArray.h"

#include <array>
#include <QString>

// The Tarot program's module-wide state: the catalogue tables, the card list of the
// current reading and the card viewer's position in it.
namespace hexaloom::tarot::modTarotIChing {

// Names, descriptions and reverse descriptions by card index, filled by Load_Tarot_Cards.
extern std::array<QString, kCardCount> CardName;
extern std::array<QString, kCardCount> CardDesc;
extern std::array<QString, kCardCount> CardReverseDesc;

// The card list of the last completed reading: n cards and a closing 0, so that
// upperBound() is the number of cards. No entries until a reading completes.
extern TarotCardArray TarotCards;
// The entry of TarotCards the card viewer shows.
extern qint16 CurrentCard;

// Fills every name, then every description, then every reverse description.
// Filling again writes the same values.
void Load_Tarot_Cards();

// Called once the reading window has shown the hexagram of strVal: replaces
// TarotCards by that hexagram's cards and returns true. When no hexagram has the
// pattern (fewer than six lines cast), TarotCards stays as it is and the result is false.
bool selectReadingCards(const QString &strVal);

} // namespace hexaloom::tarot::modTarotIChing
