#pragma once

class QWidget;

// Hosted in the main window, a window would take on the host's black: this
// gives it the system's colours with every role set, so none is inherited,
// and has it paint its own background.
void keepOwnColours(QWidget *window);
