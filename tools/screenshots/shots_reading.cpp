// The I Ching reading: the start window, a reading half cast and a complete reading.
#include "FakeServices.h"
#include "FrmIChingSoftwareMain.h"
#include "ReadingForms.h"
#include "Shots.h"
#include "frmIChingSoftwareStart.h"

#include "Controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

using namespace hexaloom::reading;


static hexaloom::shots::Registrar readingShots("reading", [](const QString &folder) {
    hexaloom::test::FakeSuite suite;
    // The coin faces drawn at build time stand beside this program.
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QDir(programFolder + QStringLiteral("/pics")).exists())
        suite.environment.folder = programFolder;
    else
        suite.makePics();
    registerReadingForms(*suite.forms);

    // As the main window opens the program: Start Again on a new reading window.
    auto *opening = suite.forms->show(QStringLiteral("FrmIChingSoftwareMain"));
    if (!opening)
        return;
    opening->findChild<QAbstractButton *>(QStringLiteral("cmdStartAgain"))->click();
    auto *start = suite.forms->find<frmIChingSoftwareStart>(QStringLiteral("frmIChingSoftwareStart"));
    if (!start)
        return;
    start->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Mei Lin"));
    start->findChild<hexaloom::MultiLineTextBox *>(QStringLiteral("txtQuestion"))
        ->setText(QStringLiteral("Is this the right year to move to the coast?"));
    hexaloom::shots::save(start, folder, QStringLiteral("reading-start.png"));

    start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
    auto *reading = suite.forms->find<FrmIChingSoftwareMain>(QStringLiteral("FrmIChingSoftwareMain"));
    if (!reading)
        return;
    auto *toss = reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"));
    // Lines 2 and 5 change: lake below mountain once they have turned.
    const int cast[] = {7, 6, 8, 8, 9, 7};
    for (int k = 0; k < 3; ++k) {
        suite.random.queueLine(cast[k]);
        toss->click();
    }
    hexaloom::shots::save(reading, folder, QStringLiteral("reading-casting.png"));
    for (int k = 3; k < 6; ++k) {
        suite.random.queueLine(cast[k]);
        toss->click();
    }
    hexaloom::shots::save(reading, folder, QStringLiteral("reading-complete.png"));
});
