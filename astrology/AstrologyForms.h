#pragma once

namespace hexaloom {
class Forms;
}

// Registers the astrology program's window by its name.
void registerAstrologyForms(hexaloom::Forms &forms);
