// The shell's windows: the main window with its chooser, About and the farewell window.
#include "FakeServices.h"
#include "Form.h"
#include "MultiLineTextBox.h"
#include "Shots.h"
#include "Startup.h"
#include "Suite.h"

#include "frmAbout.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

// Saves five pictures of the shell, each from its own block with its own FakeSuite, so no form,
// queued line or setting passes from one picture to the next. The blocks run in order, and in the
// first three a form that can't be had returns from the whole callback, which drops the later
// pictures too. Where a picture needs a program open, the block clicks through the main window as
// a user would and then looks up the form this opened.
static hexaloom::shots::Registrar shellShots("shell", [](const QString &folder) {
    {
        hexaloom::test::FakeSuite suite;
        // Set before the form is loaded, so that a width read while loading is already this one.
        // It is fifteen times the window's width in pixels: 1280 gives 19200.
        suite.environment.screenWidth = 1280 * 15;
        hexaloom::registerSuiteForms(*suite.forms);
        hexaloom::Form *main = suite.forms->load(QStringLiteral("frmMDI"));
        if (!main)
            return;
        main->resize(1280, 800);
        hexaloom::shots::save(main, folder, QStringLiteral("main-window.png"));
    }
    {
        // A reading in the main window, whose menu bar holds the reading's menus.
        hexaloom::test::FakeSuite suite;
        suite.environment.screenWidth = 1280 * 15;
        hexaloom::shots::usePictures(suite);
        hexaloom::registerSuiteForms(*suite.forms);
        hexaloom::Form *main = suite.forms->load(QStringLiteral("frmMDI"));
        if (!main)
            return;
        main->resize(1280, 800);
        main->show();
        main->findChild<QAbstractButton *>(QStringLiteral("cmdSelectOption_2"))->click();
        hexaloom::Form *start = suite.forms->find(QStringLiteral("frmIChingSoftwareStart"));
        if (!start)
            return;
        start->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Mei Lin"));
        start->findChild<hexaloom::MultiLineTextBox *>(QStringLiteral("txtQuestion"))
            ->setText(QStringLiteral("Is this the right year to move to the coast?"));
        start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
        hexaloom::Form *reading = suite.forms->find(QStringLiteral("FrmIChingSoftwareMain"));
        if (!reading)
            return;
        for (int value : {7, 6, 8, 8, 9, 7}) {
            suite.random.queueLine(value);
            reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"))->click();
        }
        hexaloom::shots::save(main, folder, QStringLiteral("main-window-reading.png"));
    }
    {
        // A small screen and the keyboard alone: the main window's client area
        // has scrolled down to Next, which has the focus.
        hexaloom::test::FakeSuite suite;
        suite.environment.screenWidth = 1024 * 15;
        hexaloom::registerSuiteForms(*suite.forms);
        hexaloom::Form *main = suite.forms->load(QStringLiteral("frmMDI"));
        if (!main)
            return;
        main->resize(1024, 768);
        main->show();
        // Qt gives a widget the keyboard focus only while its window is active, so the window is
        // made active before setFocus is called on cmdNext below.
        QApplication::setActiveWindow(main);
        main->findChild<QAbstractButton *>(QStringLiteral("cmdSelectOption_0"))->click();
        hexaloom::Form *astrology = suite.forms->find(QStringLiteral("frmIChingAstrologyMain"));
        if (!astrology)
            return;
        astrology->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann Lee"));
        astrology->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
        // The Tab reason makes the focus arrive as if by the keyboard, which a plain setFocus()
        // would not report.
        astrology->findChild<QWidget *>(QStringLiteral("cmdNext"))->setFocus(Qt::TabFocusReason);
        hexaloom::shots::save(main, folder, QStringLiteral("main-window-astrology-keyboard.png"));
    }
    {
        hexaloom::test::FakeSuite suite;
        // Declared after the suite whose forms it refers to, so it is destroyed before them.
        hexaloom::frmAbout about(*suite.forms);
        hexaloom::shots::save(&about, folder, QStringLiteral("about.png"));
    }
    {
        hexaloom::test::FakeSuite suite;
        hexaloom::registerShellForms(*suite.forms);
        // Queued before the load, so that a draw made while the form is being set up can find it.
        suite.random.draws.append(0.1f);
        hexaloom::Form *farewell = suite.forms->load(QStringLiteral("frmNagScreen2"));
        if (farewell)
            hexaloom::shots::save(farewell, folder, QStringLiteral("farewell.png"));
    }
});
