#pragma once

#include "FakeServices.h"
#include "frmMDI.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class QWindow;

namespace hexaloom::journal {
class frmJournal;
}

namespace hexaloom::test {

// The whole suite as the program builds it, every window registered, on fakes
// with a picture folder; the main window shown maximized and active.
struct SuiteFixture {
    explicit SuiteFixture(int screenWidthPixels = 1280);
    ~SuiteFixture();

    Forms &forms() { return *fakes.forms; }
    QWindow *window() const;
    QWidget *picMain() const { return main->picMain(); }

    // Opens a program as a click on its button would (0 astrology, 1 numerology,
    // 2 I Ching, 3 Tarot); for the readings, the start window then shows.
    ProgramWindow *open(int program);
    // The program window the user sees, or null.
    ProgramWindow *shownProgram() const;
    // Sends a key press and release to the main window's platform window, the
    // way the keyboard does: shortcuts first, then the focused control.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    // The menu that is open, or null.
    static QWidget *openMenu();
    // Whether the suite has begun to end (the farewell window or the process end).
    bool ending() const;
    // Opens the journal window with open (F9, a menu entry, a direct call),
    // shown and active, and runs whileOpen on it before it closes; false when
    // no journal window came.
    bool withJournal(const std::function<void()> &open, const std::function<void(journal::frmJournal &)> &whileOpen);

    FakeSuite fakes;
    QPointer<frmMDI> main;
};

} // namespace hexaloom::test
