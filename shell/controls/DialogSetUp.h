#pragma once

class QDialog;
class QRect;
class QString;
class QWidget;

namespace hexaloom::inline controls {

// The title bar of a window of the suite's own that opens over the others.
enum class DialogFrame {
    CloseBox,         // a close box only: no minimize, no maximize
    CloseAndMaximize, // for a window that may grow to the whole screen
};

// Sets up such a window: modal, its caption as its title and as the name a
// screen reader gives it, its title bar, and the suite's Verdana.
void setUpDialog(QDialog &dialog, const QString &caption, DialogFrame frame = DialogFrame::CloseBox);

// Moves a window to the middle of an area, never above or left of it.
void centreIn(QWidget &window, const QRect &area);
// Moves a window to the middle of the part of its screen that the desktop's
// panels leave free.
void centreOnScreen(QWidget &window);

} // namespace hexaloom::inline controls
