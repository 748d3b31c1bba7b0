#pragma once

namespace hexaloom {
class Forms;
}

namespace hexaloom::astrology {

// Registers the astrology program's window by its name.
void registerAstrologyForms(Forms &forms);

} // namespace hexaloom::astrology
