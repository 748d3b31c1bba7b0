/*
 * Rebuilds a card list filled with zeros and guards access to it by index.
 */
#include "TarotCardArray.h"

namespace hexaloom::tarot {

void TarotCardArray::redim(int upper)
{
    m_entries = QList<qint16>(qMax(upper + 1, 0), qint16(0));
}

void TarotCardArray::assignCards(const QList<qint16> &cards)
{
    // The upper bound is the card count, so three cards give four entries, the last 0.
    redim(int(cards.size()));
    for (int i = 0; i < cards.size(); ++i)
        m_entries[i] = cards.at(i);
}

qint16 TarotCardArray::at(int i) const
{
    return i >= 0 && i < m_entries.size() ? m_entries.at(i) : qint16(0);
}

void TarotCardArray::set(int i, qint16 card)
{
    if (i >= 0 && i < m_entries.size())
        m_entries[i] = card;
}

} // namespace hexaloom::tarot
