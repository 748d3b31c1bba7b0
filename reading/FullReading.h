#pragma once

#include "Casting.h"
#include "TextSection.h"

namespace hexaloom::reading {

// A reading in full, as one document of headings, texts and trigram pictures:
// the hexagram as cast (number, Chinese and English names, its trigrams above
// and below, judgement and image), the statement of each changing line from the
// bottom up, the statement for all six lines where the classic gives one, the
// hexagram it changes into (or a word that nothing changes). Empty while the
// cast is incomplete. The window, the journal, its export and its print all
// show this; a Tarot reading adds its cards after it.
journal::ReadingText fullReading(const core::LineValues &lines);

} // namespace hexaloom::reading
