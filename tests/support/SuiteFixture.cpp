#include "SuiteFixture.h"
#include "frmMDI.h"
#include "frmNagScreen2.h"

#include "frmJournal.h"
#include "ProgramWindow.h"
#include "Suite.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace hexaloom::test {

SuiteFixture::SuiteFixture(int screenWidthPixels)
{
    fakes.environment.screenWidth = screenWidthPixels * 15;
    fakes.makePics();
    registerSuiteForms(forms());
    main = forms().load<frmMDI>(frmMDI::kName);
    if (!main)
        return;
    main->showMaximized();
    // On a display without a window manager nothing activates a new window.
    if (QTest::qWaitForWindowExposed(main))
        main->activateWindow();
    if (!QTest::qWaitForWindowActive(main))
        qWarning("the main window did not become active");
}

SuiteFixture::~SuiteFixture()
{
    // Close what the test left open without running the handlers' message boxes.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

QWindow *SuiteFixture::window() const
{
    return main ? main->windowHandle() : nullptr;
}

ProgramWindow *SuiteFixture::open(int program)
{
    QString why;
    if (!press(main, QStringLiteral("cmdSelectOption_%1").arg(program), &why)) {
        qWarning("%s", qPrintable(why));
        return nullptr;
    }
    return shownProgram();
}

ProgramWindow *SuiteFixture::shownProgram() const
{
    for (Form *form : fakes.forms->loaded()) {
        auto *program = qobject_cast<ProgramWindow *>(form);
        if (program && program->isVisible())
            return program;
    }
    return nullptr;
}

void SuiteFixture::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
    // An access key presses its button as a click the eye can follow: the
    // click comes a moment later, when the button comes up again.
    auto anyButtonDown = [this] {
        const QList<QAbstractButton *> buttons =
            main ? main->findChildren<QAbstractButton *>() : QList<QAbstractButton *>();
        return std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); });
    };
    for (int waited = 0; waited < 1000 && main && anyButtonDown(); waited += 10)
        QTest::qWait(10);
}

void SuiteFixture::type(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

QWidget *SuiteFixture::openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

bool SuiteFixture::ending() const
{
    return fakes.environment.ends > 0 || fakes.forms->isLoaded(frmNagScreen2::kName) || fakes.forms->isEnding();
}

bool SuiteFixture::withJournal(const std::function<void()> &open,
                               const std::function<void(journal::frmJournal &)> &whileOpen)
{
    bool opened = false;
    fakes.dialogs.onModal = [&](QDialog &dialog) {
        auto *window = qobject_cast<journal::frmJournal *>(&dialog);
        if (!window)
            return int(QDialog::Rejected);
        opened = true;
        window->show();
        window->activateWindow();
        // A window over a transient parent counts as active with it: wait for its own turn.
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            qWarning("the journal window did not become active");
        whileOpen(*window);
        window->hide();
        return int(QDialog::Rejected);
    };
    open();
    fakes.dialogs.onModal = {};
    return opened;
}

} // namespace hexaloom::test
