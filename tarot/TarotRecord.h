#pragma once

#include "Reading.h"
#include "ReadingKinds.h"

#include <QList>
#include <QString>

namespace hexaloom::tarot {

// The Tarot program's id in the journal: never changes once released.
inline constexpr int kTarotProgramId = 2;

// A card of the reading: its catalogue index 0 to 77 and its name.
struct CardRef {
    int index = 0;
    QString name;

    bool operator==(const CardRef &) const = default;
};

// The cards a Tarot reading keeps in its own fields, in the order they were
// shown: "cards", [{"index", "name"}], left out when there are none. The cast
// is kept as an I Ching reading keeps it (CastRecord).
QList<CardRef> readingCards(const record::Reading &reading);
void setReadingCards(record::Reading &reading, const QList<CardRef> &cards);

// How the journal keeps, lists, finds and shows a Tarot reading: its cast as an
// I Ching reading's, and its cards, each with its upright meaning.
record::ReadingKind tarotReadingKind();

} // namespace hexaloom::tarot
