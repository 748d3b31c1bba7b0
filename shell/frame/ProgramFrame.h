#pragma once

#include <QMdiSubWindow>

namespace hexaloom::inline frame {

// The frame of a program window in the main window's client area. The user
// moves, minimises (where the window allows it) and closes it; the window keeps
// the size its design gives it, so the frame offers no resizing and no "Stay on
// Top", and it closes with Ctrl+F4 only: Ctrl+W belongs to the text boxes.
class ProgramFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ProgramFrame(QWidget *parent = nullptr);

    // Takes the title bar buttons of the window it frames.
    void frame(QWidget *window);
};

} // namespace hexaloom::inline frame
