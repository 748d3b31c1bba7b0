#pragma once

#include "FakeServices.h"

#include <functional>
#include <QList>
#include <QString>

class QDialog;
class QWidget;

namespace hexaloom::inline frame {
class Form;
} // namespace hexaloom::inline frame

namespace hexaloom {
namespace tarot {
class FrmIChingTarotMain;
class frmIChingTarotDisplay;
class frmIChingTarotStart;
} // namespace tarot
} // namespace hexaloom

namespace hexaloom::test {

// Runs a modal window for the fake dialogs service while act closes it from
// under it. loop 0: the modal returns at once, act having run; 1: it runs an
// event loop of its own until the window finishes, as exec() does; 2: its loop
// runs on a little after that. *timedOut tells a loop that never ended.
int runModalWhile(QDialog &dialog, int loop, const std::function<void()> &act, bool *timedOut);

// Casts whose hexagrams the tests read; no line changes, so each names one hexagram.
inline const QList<int> kCreative{7, 7, 7, 7, 7, 7};    // 1: three cards
inline const QList<int> kReceptive{8, 8, 8, 8, 8, 8};   // 2: one card
inline const QList<int> kSmallTaming{7, 7, 7, 8, 7, 7}; // 9
inline const QList<int> kDarkening{7, 8, 7, 8, 8, 8};   // 36: two cards

// The fakes with the Tarot windows registered (and, for the road, the main window
// and the I Ching reading's windows), the chooser's returns counted, and the
// card list of an earlier test forgotten.
struct TarotSuite {
    explicit TarotSuite(bool withMainWindow = false);

    Forms &forms() { return *fakes.forms; }
    tarot::frmIChingTarotStart *start();
    tarot::FrmIChingTarotMain *reading();
    // The program windows still loaded, by name.
    QStringList programWindows() const;

    // What the main window does when the Tarot is chosen: the reading window
    // shown at the top centre, and its Start Again pressed.
    void chooseProgram();
    // Types the entries into the start window and presses Next: the reading window, or null.
    tarot::FrmIChingTarotMain *next(const QString &name = QStringLiteral("Ann"),
                                    const QString &question = QStringLiteral("Why?"));
    // Tosses the given lines, from line 1 up.
    bool cast(tarot::FrmIChingTarotMain *reading, const QList<int> &lines);
    // A reading window with a name, a question and the given lines cast.
    tarot::FrmIChingTarotMain *castReading(const QList<int> &lines);

    // Presses "Generate IChing Tarot Reading"; while the viewer is open, whileOpen
    // acts on it. True when a viewer was opened.
    bool openViewer(tarot::FrmIChingTarotMain *reading,
                    const std::function<void(tarot::frmIChingTarotDisplay &)> &whileOpen = {});

    FakeSuite fakes;
    Form *main = nullptr;
    int chooserShown = 0;
};

// The card the viewer shows, by its name label.
QString shownCard(const tarot::frmIChingTarotDisplay &viewer);

} // namespace hexaloom::test
