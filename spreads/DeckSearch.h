#pragma once

#include <QList>
#include <QString>

namespace hexaloom::spreads {

// What The Deck tells of a card besides its name and texts: its suit ("Cups",
// "Pentacles", "Swords", "Wands", or "Major Arcana") and its number (the Major
// Arcana's 0 to 21, Ace to Ten 1 to 10; -1 for a court card or an index
// outside 0 to 77).
QString cardSuit(int index);
int cardNumber(int index);

// The cards, in catalogue order, that every word of the query finds: a number
// finds the cards of that number, any other word the cards with a word of their
// name, suit or either meaning that begins with it, regardless of case. An
// empty query finds all 78.
QList<int> findCards(const QString &query);

// The card a user means by what they typed, among the cards not excluded: the
// one whose name it is (regardless of case), else the only one whose name
// contains it; -1 when none or several do.
int cardByName(const QString &typed, const QList<int> &excluded);

} // namespace hexaloom::spreads
