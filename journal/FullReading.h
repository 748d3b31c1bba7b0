#pragma once

#include "Casting.h"
#include "ReadingExport.h"

#include <QList>

namespace hexaloom::journal {

// A reading in full, as one document of headings, texts and trigram pictures:
// the hexagram as cast (number, Chinese and English names, its trigrams above
// and below, judgement and image), the statement of each changing line from the
// bottom up, the statement for all six lines where the classic gives one, the
// hexagram it changes into (or a word that nothing changes), and the cards
// chosen, each with its upright meaning. Empty of hexagrams while the cast is
// incomplete. The window, the journal, its export and its print all show this.
ReadingText fullReading(const core::LineValues &lines, const QList<int> &cards = {});

// The title the full reading shows above this document.
QString fullReadingTitle();

} // namespace hexaloom::journal
