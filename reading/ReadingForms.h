#pragma once

namespace hexaloom {
class Forms;
}

// Registers the I Ching reading program's start and reading windows by their names.
void registerReadingForms(hexaloom::Forms &forms);
