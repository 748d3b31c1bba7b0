// The Tarot: the start window, a complete reading and the card viewer on its first card.
// A reading of the Caldron: the viewer on its court card, the King of Cups, and
// its full reading.
#include "FakeServices.h"
#include "frmFullReading.h"
#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "Journal.h"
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

static hexaloom::shots::Registrar caldronShots("caldron", [](const QString &folder) {
    hexaloom::test::FakeSuite suite;
    hexaloom::shots::usePictures(suite);
    registerTarotProgram(*suite.forms);
    hexaloom::journal::registerJournalWindows(*suite.forms);
    suite.clock.moment = QDateTime(QDate(2026, 11, 16), QTime(18, 20));
    hexaloom::Form *start = hexaloom::shots::startReading(
        suite, QStringLiteral("FrmIChingTarotMain"), QStringLiteral("frmIChingTarotStart"), QStringLiteral("Ana Costa"),
        QStringLiteral("What will feed the new venture?"));
    if (!start)
        return;
    start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
    auto *reading = suite.forms->find<FrmIChingTarotMain>(QStringLiteral("FrmIChingTarotMain"));
    if (!reading)
        return;
    // Unchanging, wind below and fire above: 50, the Caldron, with Strength and the King of Cups.
    auto *toss = reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"));
    for (int line : {8, 7, 7, 7, 8, 7}) {
        suite.random.queueLine(line);
        toss->click();
    }
    // The viewer on the second card, the court card.
    suite.dialogs.onModal = [&folder](QDialog &dialog) {
        if (auto *next = dialog.findChild<QAbstractButton *>(QStringLiteral("cmdNext")))
            next->click();
        hexaloom::shots::save(&dialog, folder, QStringLiteral("tarot-viewer-court.png"));
        return int(QDialog::Rejected);
    };
    reading->findChild<QAbstractButton *>(QStringLiteral("cmdTarotIChing"))->click();
    suite.dialogs.onModal = {};

    hexaloom::journal::Journal *kept = suite.journal.journal();
    const auto readings = kept ? kept->list() : std::nullopt;
    if (!readings || readings->isEmpty())
        return;
    hexaloom::journal::frmFullReading window(*suite.forms, readings->first());
    window.resize(640, 720);
    hexaloom::shots::save(&window, folder, QStringLiteral("full-reading-50.png"));
    window.reject();
});
