#pragma once

#include "ProgramDescriptor.h"

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::numerology {

// Registers the numerology program: its window by its name, and the program itself.
void registerNumerologyProgram(Forms &forms);

// The numerology program as the suite shows it: its button, link and icon, its windows.
const ProgramDescriptor &numerologyProgram();

} // namespace hexaloom::numerology
