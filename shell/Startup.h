#pragma once

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::inline shell {

// Registers the shell's own windows (main window, farewell window).
void registerShellForms(Forms &forms);

// Start-up: a second copy is refused, the update reminder runs, the main window
// shows maximized, and what the programs' data checks find is told. False when
// the suite ended during start-up.
bool startUp(Forms &forms);

} // namespace hexaloom::inline shell
