#pragma once

#include "ReadingExport.h"

namespace hexaloom::journal {

// The texts of a reading, from the suite's own tables, for the journal window,
// its export and its print: for the I Ching and the Tarot, the full reading of
// the cast (and the cards); for the astrology, the first page of the chart. A
// numerology reading keeps its result lines itself.
ReadingText readingText(const Reading &reading);

} // namespace hexaloom::journal
