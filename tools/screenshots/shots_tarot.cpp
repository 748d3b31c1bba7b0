// The Tarot: the start window, a complete reading and the card viewer on its first card.
#include "FakeServices.h"
#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "Shots.h"
#include "TarotForms.h"

#include "Controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

using namespace hexaloom::tarot;

static hexaloom::shots::Registrar tarotShots("tarot", [](const QString &folder) {
    hexaloom::test::FakeSuite suite;
    // The coin faces drawn at build time stand beside this program.
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QDir(programFolder + QStringLiteral("/pics")).exists())
        suite.environment.folder = programFolder;
    else
        suite.makePics();
    registerTarotForms(*suite.forms);

    // As the main window opens the program: Start Again on a new reading window.
    auto *opening = suite.forms->show(QStringLiteral("FrmIChingTarotMain"));
    if (!opening)
        return;
    opening->findChild<QAbstractButton *>(QStringLiteral("cmdStartAgain"))->click();
    auto *start = suite.forms->find<frmIChingTarotStart>(QStringLiteral("frmIChingTarotStart"));
    if (!start)
        return;
    start->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Mei Lin"));
    start->findChild<hexaloom::MultiLineTextBox *>(QStringLiteral("txtQuestion"))
        ->setText(QStringLiteral("What should I keep in mind as I start the new job?"));
    hexaloom::shots::save(start, folder, QStringLiteral("tarot-start.png"));

    start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
    auto *reading = suite.forms->find<FrmIChingTarotMain>(QStringLiteral("FrmIChingTarotMain"));
    if (!reading)
        return;
    // Unchanging heaven: the Creative, three cards.
    auto *toss = reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"));
    for (int k = 0; k < 6; ++k) {
        suite.random.queueLine(7);
        toss->click();
    }
    hexaloom::shots::save(reading, folder, QStringLiteral("tarot-reading.png"));

    // The viewer as the reading window opens it, pictured while it is open.
    suite.dialogs.onModal = [&folder](QDialog &dialog) {
        hexaloom::shots::save(&dialog, folder, QStringLiteral("tarot-viewer.png"));
        return int(QDialog::Rejected);
    };
    reading->findChild<QAbstractButton *>(QStringLiteral("cmdTarotIChing"))->click();
    suite.dialogs.onModal = {};
});
