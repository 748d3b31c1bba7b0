/*
 * Takes the tarot program from the chooser to the card viewer in the order a user would. The
 * program is opened first, then the start window is filled in, the lines are tossed in the reading
 * window, and the viewer is opened from there. Modal windows run through a handler set on the fake
 * dialogs, or through a real event loop with a time limit.
 */
#include "TarotTestSupport.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "modTarotIChing.h"
#include "ReadingProgram.h"
#include "ReadingTestSupport.h"
#include "Startup.h"
#include "TarotProgram.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QLabel>

using namespace hexaloom::tarot;

namespace hexaloom::test {

// With loop 0 the dialog is never shown and act runs directly; with 1 the loop ends as soon as the
// dialog finishes; with other values it runs 20 ms longer, so that events still pending can be
// handled. timedOut is only ever set to true, so the caller must clear it first.
int runModalWhile(QDialog &dialog, int loop, const std::function<void()> &act, bool *timedOut)
{
    if (loop == 0) {
        act();
        return dialog.result();
    }
    // As exec(): shown, with an event loop until the dialog finishes.
    QEventLoop events;
    QObject::connect(&dialog, &QDialog::finished, &events, [&events, loop] {
        if (loop == 1)
            events.quit();
        else
            QTimer::singleShot(20, &events, &QEventLoop::quit);
    });
    // Delayed until the loop runs, since a quit() before exec() would have no effect. The loop is
    // also the context of the timers, so none fires after this function returns.
    QTimer::singleShot(0, &events, act);
    QTimer::singleShot(5000, &events, [&events, timedOut] {
        *timedOut = true;
        events.quit();
    });
    dialog.show();
    events.exec();
    return dialog.result();
}

TarotSuite::TarotSuite(bool withMainWindow)
{
    // These values are shared and outlive a suite, so cards from an earlier test must be cleared.
    modTarotIChing::TarotCards = TarotCardArray();
    modTarotIChing::CurrentCard = 0;
    fakes.makePics();
    tarot::registerTarotProgram(*fakes.forms);
    if (!withMainWindow) {
        fakes.forms->hooks().setChooserHandler([this] { ++chooserShown; });
        return;
    }
    registerShellForms(*fakes.forms);
    reading::registerReadingProgram(*fakes.forms);
    main = fakes.forms->load(QStringLiteral("frmMDI"));
    if (main)
        main->show();
}

frmIChingTarotStart *TarotSuite::start()
{
    return forms().find<frmIChingTarotStart>(QStringLiteral("frmIChingTarotStart"));
}

FrmIChingTarotMain *TarotSuite::reading()
{
    return forms().find<FrmIChingTarotMain>(QStringLiteral("FrmIChingTarotMain"));
}

QStringList TarotSuite::programWindows() const
{
    QStringList names;
    for (Form *form : fakes.forms->loaded()) {
        if (form->isProgramWindow())
            names.append(form->formName());
    }
    return names;
}

void TarotSuite::chooseProgram()
{
    forms().programs().openProgram(tarotProgram().index);
}

FrmIChingTarotMain *TarotSuite::next(const QString &name, const QString &question)
{
    frmIChingTarotStart *window = start();
    if (!window)
        return nullptr;
    typeText(window->control(QStringLiteral("txtName")), name);
    typeText(window->control(QStringLiteral("txtQuestion")), question);
    QString why;
    if (!press(window, QStringLiteral("cmdProceed"), &why)) {
        qWarning("%s", qPrintable(why));
        return nullptr;
    }
    return reading();
}

bool TarotSuite::cast(FrmIChingTarotMain *window, const QList<int> &lines)
{
    // Each line is queued just before its own press, which keeps draws and tosses paired: 7 queues
    // one head and two tails, 9 three heads. The first failed press ends the cast.
    for (int value : lines) {
        fakes.random.queueLine(value);
        QString why;
        if (!press(window, QStringLiteral("cmdToss"), &why)) {
            qWarning("%s", qPrintable(why));
            return false;
        }
    }
    return true;
}

FrmIChingTarotMain *TarotSuite::castReading(const QList<int> &lines)
{
    // The program is opened only if its start window is not there yet.
    if (!start())
        chooseProgram();
    FrmIChingTarotMain *window = next();
    if (!window || !cast(window, lines))
        return nullptr;
    return window;
}

bool TarotSuite::openViewer(FrmIChingTarotMain *window, const std::function<void(frmIChingTarotDisplay &)> &whileOpen)
{
    // execModal() records each modal window, so exactly one more entry afterwards shows that the
    // press opened one.
    const qsizetype before = fakes.dialogs.modals.size();
    fakes.dialogs.onModal = [&whileOpen](QDialog &dialog) {
        auto *viewer = qobject_cast<frmIChingTarotDisplay *>(&dialog);
        if (viewer && whileOpen)
            whileOpen(*viewer);
        return int(QDialog::Rejected);
    };
    QString why;
    const bool pressed = press(window, QStringLiteral("cmdTarotIChing"), &why);
    // The handler refers to the caller's whileOpen, so it must not stay set after this call.
    fakes.dialogs.onModal = {};
    if (!pressed)
        qWarning("%s", qPrintable(why));
    return pressed && fakes.dialogs.modals.size() == before + 1;
}

QString shownCard(const frmIChingTarotDisplay &viewer)
{
    const auto *name = viewer.findChild<QLabel *>(QStringLiteral("lblCardName"));
    return name ? name->text() : QStringLiteral("<no lblCardName>");
}

} // namespace hexaloom::test
