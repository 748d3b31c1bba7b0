#include "Suite.h"

#include "Forms.h"
#include "frmMDI.h"
#include "Icons.h"
#include "JournalService.h"
#include "JournalWindows.h"
#include "RealServices.h"
#include "Startup.h"
#include "StyleIcons.h"
#include "SuitePrograms.h"

#include <QApplication>

namespace hexaloom {

void registerSuiteForms(Forms &forms)
{
    // First, so that every window built after it offers the journal.
    journal::registerJournalWindows(forms);
    registerShellForms(forms);
    // The build's list of programs, in its order.
    registerPrograms(forms);
}

int runSuite(int &argc, char **argv, const std::function<void(QWidget *mainWindow)> &whenShown)
{
    QApplication app(argc, argv);
    // Before any window is made: the menu bar's overflow arrow waits until it is drawn.
    deferStyleIcons();
    QApplication::setApplicationName(QStringLiteral("TWFreeHexaloom"));
    QApplication::setOrganizationName(QStringLiteral("TW Hexaloom"));
    QApplication::setWindowIcon(suiteIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXALOOM_APP_ID));

    RealServices real;
    JournalService journal(defaultJournalPath(), real.dialogs, &real.clock);
    // The suite ends at once, with no destructors run: the journal is closed
    // (its log folded into the file) and the lock released first.
    real.environment.setBeforeEnd([&real, &journal] {
        journal.close();
        real.instance.release();
    });
    Services services = real.services(journal);
    Forms forms(services);

    registerSuiteForms(forms);

    if (!startUp(forms))
        return 0;
    if (whenShown) {
        if (QWidget *main = forms.find(frmMDI::kName))
            whenShown(main);
    }
    return QApplication::exec();
}

} // namespace hexaloom
