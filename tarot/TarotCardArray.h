#pragma once

#include <QList>
#include <QtGlobal>

namespace hexaloom::tarot {

// A resizable array of card indexes counting from 0. A reading's list of n cards
// has n + 1 entries, the last one 0, so that its upper bound is the number of cards.
class TarotCardArray {
public:
    TarotCardArray() = default;

    // Discards the contents and re-creates the array with entries 0 to upper, all 0.
    void redim(int upper);
    // A reading's list: the cards in order, then the closing 0.
    void assignCards(const QList<qint16> &cards);

    // The highest index; -1 while the array has no entries.
    int upperBound() const { return int(m_entries.size()) - 1; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    // Entry i; an index outside 0 to upperBound() reads as 0.
    qint16 at(int i) const;
    // Sets entry i; an index outside 0 to upperBound() is ignored.
    void set(int i, qint16 card);
    const QList<qint16> &entries() const { return m_entries; }

private:
    QList<qint16> m_entries;
};

} // namespace hexaloom::tarot
