#pragma once

namespace hexaloom {
class Forms;
}

namespace hexaloom::tarot {

// Registers the Tarot program's start and reading windows by their names. The
// card viewer is not registered: the reading window makes a fresh one at every
// opening and closes it when it closes itself.
void registerTarotForms(Forms &forms);

} // namespace hexaloom::tarot
