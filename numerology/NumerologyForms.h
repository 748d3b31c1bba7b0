#pragma once

namespace hexaloom {
class Forms;
}

// Registers the numerology program's window by its name.
void registerNumerologyForms(hexaloom::Forms &forms);
