#include "modTarotIChing.h"

#include "TarotCorrelation.h"

namespace hexaloom::tarot::modTarotIChing {

std::array<QString, kCardCount> CardName;
std::array<QString, kCardCount> CardDesc;
std::array<QString, kCardCount> CardReverseDesc;
TarotCardArray TarotCards;
qint16 CurrentCard = 0;

void Load_Tarot_Cards()
{
    const CardTexts &texts = cardTexts();
    for (int i = 0; i < kCardCount; ++i)
        CardName[i] = catalogueName(i);
    for (int i = 0; i < kCardCount; ++i)
        CardDesc[i] = texts[i].description;
    for (int i = 0; i < kCardCount; ++i)
        CardReverseDesc[i] = texts[i].reverseDescription;
}

bool selectReadingCards(const QString &strVal)
{
    const QList<qint16> cards = cardsForPattern(strVal);
    if (cards.isEmpty())
        return false;
    TarotCards.assignCards(cards);
    return true;
}

} // namespace hexaloom::tarot::modTarotIChing
