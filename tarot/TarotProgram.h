#pragma once

#include "ProgramDescriptor.h"

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::tarot {

// Registers the Tarot program: its start and reading windows by their names,
// and the program itself. The card viewer is not registered: the reading window
// makes a fresh one at every opening and closes it when it closes itself.
void registerTarotProgram(Forms &forms);

// The Tarot program as the suite shows it: its button, link and icon, its windows.
const ProgramDescriptor &tarotProgram();

} // namespace hexaloom::tarot
