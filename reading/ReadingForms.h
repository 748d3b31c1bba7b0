#pragma once

namespace hexaloom {
class Forms;
}

namespace hexaloom::reading {

// Registers the I Ching reading program's start and reading windows by their names.
void registerReadingForms(Forms &forms);

} // namespace hexaloom::reading
