#pragma once

#include "Casting.h"
#include "ReadingKinds.h"
#include "TextSection.h"

namespace hexaloom::reading {

// A reading in full, as one document of headings, texts and pictures: under
// Zhu Xi's rules first which texts to weigh and why; the six-line figures of
// the cast and of what it becomes side by side; the hexagram as cast (number,
// Chinese and English names, its trigrams above and below, judgement and
// image), the statement of each changing line from the bottom up under its
// traditional name, the statement for all six lines where the classic gives
// one, the hexagram it changes into (or a word that nothing changes); then the
// nuclear, opposite and inverse hexagrams of the cast. Under Zhu Xi's rules the
// texts to weigh are marked where they stand, and the unchanging lines they
// name in the hexagram the cast becomes are shown with it. Empty while the cast
// is incomplete. The window, the journal, its export and its print all show
// this; a Tarot reading adds its cards after it.
record::ReadingText fullReading(const core::LineValues &lines,
                                record::WeighRule rule = record::WeighRule::AllChangingLines);

// A six-line figure in words, line 1 first: "Hexagram 41, lines from the
// bottom: yang, yang changing, yin, yin, yin changing, yang".
QString figureText(int number, const std::array<int, 6> &values);

} // namespace hexaloom::reading
