#pragma once

namespace hexaloom {
class Forms;
}

namespace hexaloom::numerology {

// Registers the numerology program's window by its name.
void registerNumerologyForms(Forms &forms);

} // namespace hexaloom::numerology
