#pragma once

#include "ProgramDescriptor.h"

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::astrology {

// Registers the astrology program: its window by its name, and the program itself.
void registerAstrologyProgram(Forms &forms);

// The astrology program as the suite shows it: its button, link and icon, its windows.
const ProgramDescriptor &astrologyProgram();

} // namespace hexaloom::astrology
