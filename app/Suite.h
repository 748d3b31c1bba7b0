#pragma once

#include <functional>

class QWidget;

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom {

// Builds the real services, registers the shell's and every program's windows,
// runs start-up and the event loop; returns the exit code. whenShown, if given,
// runs once the main window is shown (the benchmark build hooks in there).
int runSuite(int &argc, char **argv, const std::function<void(QWidget *mainWindow)> &whenShown = {});

// Registers the shell's windows and every program's (also for tests that drive the whole suite).
void registerSuiteForms(Forms &forms);

} // namespace hexaloom
