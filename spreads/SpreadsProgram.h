#pragma once

#include "ProgramDescriptor.h"

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::spreads {

// Registers the Tarot Spreads program: its window by its name, and the program
// itself with the kind of its readings.
void registerSpreadsProgram(Forms &forms);

// The Tarot Spreads program as the suite shows it: its button, link and icon,
// its window.
const ProgramDescriptor &spreadsProgram();

} // namespace hexaloom::spreads
