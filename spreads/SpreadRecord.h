#pragma once

#include "Dealing.h"
#include "Reading.h"
#include "ReadingKinds.h"

#include <QList>
#include <QString>

namespace hexaloom::spreads {

struct Spread;

// The Tarot Spreads program's id in the journal: never changes once released.
inline constexpr int kSpreadsProgramId = 6;

// What a spread reading keeps in its own fields: the spread's id ("spread"),
// whether the user chose the cards ("ownCards", left out when dealt), and its
// cards by position ("cards": [{"index", "name", "reversed"}]; the name as it
// was, so that the list reads without the catalogue).
struct SpreadRecord {
    QString spread;
    bool ownCards = false;
    QList<LaidCard> cards;

    static SpreadRecord of(const record::Reading &reading);
    void writeTo(record::Reading &reading) const;
};

// A card as a reader hears it in its place: "3, The Future: The Star, reversed".
QString spokenCard(const Spread &spread, int position, const LaidCard &card);
// The card's text as it lies: its upright or its reversed meaning.
QString cardTextAsLaid(const LaidCard &card);

// How the journal keeps, lists, finds and shows a spread reading: the spread's
// name and its cards, each position with its meaning and the card's text as it
// lies.
record::ReadingKind spreadsReadingKind();

} // namespace hexaloom::spreads
