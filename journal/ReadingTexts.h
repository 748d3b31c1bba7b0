#pragma once

#include "ReadingExport.h"

namespace hexaloom::journal {

// The texts a program showed with a reading, from the suite's own tables, for the
// journal window, its export and its print: the judgement and image of the
// hexagram the reading window showed (the one after the changing lines have
// turned) and the changing lines; for the Tarot, each card with its description
// and reverse description; for the astrology, the first page of the chart. A
// numerology reading keeps its result lines itself.
ReadingText readingText(const Reading &reading);

} // namespace hexaloom::journal
