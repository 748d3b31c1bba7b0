#pragma once

#include "Form.h"

namespace hexaloom::inline frame {

// A program's window as the main window knows it: hosted in its client area,
// started by it, and telling it when it closed and why.
class ProgramWindow : public Form {
    Q_OBJECT
public:
    using Form::Form;

    bool isProgramWindow() const final { return true; }

    // Before the main window shows it for a newly chosen program.
    virtual void prepareProgram() {}
    // Right after the main window has shown and placed it: a reading starts anew.
    virtual void startProgram() {}

signals:
    // Sent as the window unloads, after its own unload handling.
    void closed(hexaloom::CloseCause cause);
};

// Whether a program window closing for this cause gives the program chooser
// back: it closed on its own (its Exit, its close box) or another program was
// chosen (the main window hides the chooser again as it opens that one). Not when
// it hands over to another window of its program, nor when the main window or
// the suite is going.
constexpr bool returnsToChooser(CloseCause cause)
{
    return cause == CloseCause::Exit || cause == CloseCause::CloseBox || cause == CloseCause::Switch;
}

} // namespace hexaloom::inline frame
