#pragma once

#include "ProgramDescriptor.h"

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::reading {

// Registers the I Ching reading program: its start and reading windows by
// their names, and the program itself.
void registerReadingProgram(Forms &forms);

// The I Ching reading program as the suite shows it: its button, link and icon, its windows.
const ProgramDescriptor &readingProgram();

} // namespace hexaloom::reading
