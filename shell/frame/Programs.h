#pragma once

#include "Form.h"
#include "ProgramDescriptor.h"

#include <QList>
#include <QStringList>

namespace hexaloom::inline frame {

class Forms;

// The suite's programs as their folders registered them, and the one way to
// open one: every program window closes, the chooser goes, and the program's
// first window opens at the top of the main window's client area.
class Programs {
public:
    explicit Programs(Forms &forms)
        : m_forms(forms)
    {}

    // Registers a program, and the kind of its readings with the journal. A
    // program whose id or index another registered program already has is left
    // out (false), and start-up's data check says so.
    bool add(const ProgramDescriptor &program);
    // By index.
    const QList<ProgramDescriptor> &all() const { return m_programs; }
    // By place in the chooser.
    QList<ProgramDescriptor> byPlace() const;
    const ProgramDescriptor *atIndex(int index) const;
    const ProgramDescriptor *withId(int id) const;
    // The windows of every program by index, in the order a switch closes them.
    QStringList windowNames() const;

    // Closes every program window and opens the program of that index: its
    // first window is prepared, shown and placed top centre, then started.
    // False when there is no such program or its window is not registered:
    // the chooser then stays.
    bool openProgram(int index);
    // Closes every program window, each with its own unload handling.
    void closeAll(CloseCause cause);

private:
    Forms &m_forms;
    QList<ProgramDescriptor> m_programs;
};

} // namespace hexaloom::inline frame
