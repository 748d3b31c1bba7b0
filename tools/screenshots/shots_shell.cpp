// The shell's windows: the main window with its chooser, About and the farewell window.
#include "FakeServices.h"
#include "Form.h"
#include "Shots.h"
#include "Startup.h"
#include "frmAbout.h"

static hexaloom::shots::Registrar shellShots("shell", [](const QString &folder) {
    {
        hexaloom::test::FakeSuite suite;
        suite.environment.screenWidth = 1280 * 15;
        hexaloom::registerShellForms(*suite.forms);
        hexaloom::Form *main = suite.forms->load(QStringLiteral("frmMDI"));
        if (!main)
            return;
        main->resize(1280, 800);
        hexaloom::shots::save(main, folder, QStringLiteral("main-window.png"));
    }
    {
        hexaloom::test::FakeSuite suite;
        hexaloom::frmAbout about(*suite.forms);
        hexaloom::shots::save(&about, folder, QStringLiteral("about.png"));
    }
    {
        hexaloom::test::FakeSuite suite;
        hexaloom::registerShellForms(*suite.forms);
        suite.random.draws.append(0.1f);
        hexaloom::Form *farewell = suite.forms->load(QStringLiteral("frmNagScreen2"));
        if (farewell)
            hexaloom::shots::save(farewell, folder, QStringLiteral("farewell.png"));
    }
});
