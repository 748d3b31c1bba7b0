// The Tarot: the start window, a complete reading and the card viewer on its first card.
#include "FakeServices.h"
#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "JournalWindows.h"
#include "Shots.h"
#include "TarotProgram.h"

#include <QAbstractButton>

using namespace hexaloom::tarot;

static hexaloom::shots::Registrar tarotShots("tarot", [](const QString &folder) {
    hexaloom::test::FakeSuite suite;
    hexaloom::shots::usePictures(suite);
    registerTarotProgram(*suite.forms);
    hexaloom::journal::registerJournalWindows(*suite.forms); // the full reading opens
    hexaloom::Form *start = hexaloom::shots::startReading(
        suite, QStringLiteral("FrmIChingTarotMain"), QStringLiteral("frmIChingTarotStart"), QStringLiteral("Mei Lin"),
        QStringLiteral("What should I keep in mind as I start the new job?"));
    if (!start)
        return;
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
