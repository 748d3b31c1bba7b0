// The I Ching reading: the start window, a reading half cast and a complete reading.
#include "FakeServices.h"
#include "FrmIChingSoftwareMain.h"
#include "frmIChingSoftwareStart.h"
#include "JournalWindows.h"
#include "ReadingProgram.h"
#include "Shots.h"

#include <QAbstractButton>

#include <array>

using namespace hexaloom::reading;

static hexaloom::shots::Registrar readingShots("reading", [](const QString &folder) {
    hexaloom::test::FakeSuite suite;
    hexaloom::shots::usePictures(suite);
    registerReadingProgram(*suite.forms);
    hexaloom::journal::registerJournalWindows(*suite.forms); // the full reading opens
    hexaloom::Form *start = hexaloom::shots::startReading(
        suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("frmIChingSoftwareStart"),
        QStringLiteral("Mei Lin"), QStringLiteral("Is this the right year to move to the coast?"));
    if (!start)
        return;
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

// Two complete readings with no changing line, so the window shows the cast
// hexagram's own texts: The Well (wind below water) and Keeping Still
// (mountain doubled). Lines are given from the bottom up.
static hexaloom::shots::Registrar hexagramShots("hexagrams", [](const QString &folder) {
    const struct {
        const char *file;
        const char *name;
        const char *question;
        int cast[6];
    } readings[] = {
        {"reading-the-well.png", "Tomas Reyes", "Should I stay on at the family bakery?", {8, 7, 7, 8, 7, 8}},
        {"reading-keeping-still.png", "Ana Kovac", "How do I face a noisy, busy season at work?", {8, 8, 7, 8, 8, 7}},
    };
    for (const auto &shot : readings) {
        hexaloom::test::FakeSuite suite;
        hexaloom::shots::usePictures(suite);
        registerReadingProgram(*suite.forms);
        hexaloom::journal::registerJournalWindows(*suite.forms); // the full reading opens
        hexaloom::Form *start = hexaloom::shots::startReading(
            suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("frmIChingSoftwareStart"),
            QString::fromLatin1(shot.name), QString::fromLatin1(shot.question));
        if (!start)
            return;
        start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
        auto *reading = suite.forms->find<FrmIChingSoftwareMain>(QStringLiteral("FrmIChingSoftwareMain"));
        if (!reading)
            return;
        auto *toss = reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"));
        for (int line : shot.cast) {
            suite.random.queueLine(line);
            toss->click();
        }
        hexaloom::shots::save(reading, folder, QString::fromLatin1(shot.file));
    }
});

// The other casting methods, half way: three lines of the yarrow stalks, the
// counts of the latest where the coins stand, and three line values entered.
static hexaloom::shots::Registrar methodShots("methods", [](const QString &folder) {
    for (const auto method :
         {hexaloom::core::CastingMethod::YarrowStalks, hexaloom::core::CastingMethod::EnteredValues}) {
        hexaloom::test::FakeSuite suite;
        hexaloom::shots::usePictures(suite);
        registerReadingProgram(*suite.forms);
        hexaloom::journal::registerJournalWindows(*suite.forms); // the full reading opens
        hexaloom::Form *start = hexaloom::shots::startReading(
            suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("frmIChingSoftwareStart"),
            QStringLiteral("Mei Lin"), QStringLiteral("Is this the right year to move to the coast?"));
        if (!start)
            return;
        start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
        auto *reading = suite.forms->find<FrmIChingSoftwareMain>(QStringLiteral("FrmIChingSoftwareMain"));
        if (!reading)
            return;
        reading->setCastingMethod(method);
        if (method == hexaloom::core::CastingMethod::YarrowStalks) {
            // 7, 6 and 8: a small count counts 3, a large one 2.
            auto *toss = reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"));
            for (const auto &counts : {std::array{5, 8, 8}, std::array{9, 8, 8}, std::array{5, 8, 4}}) {
                suite.random.queueStalks(counts[0], counts[1], counts[2]);
                toss->click();
            }
            hexaloom::shots::save(reading, folder, QStringLiteral("reading-yarrow.png"));
        } else {
            for (int value : {7, 6, 8})
                reading->enterLineValue(value);
            reading->findChild<QWidget *>(QStringLiteral("cmdLineValue_8"))->setFocus();
            hexaloom::shots::save(reading, folder, QStringLiteral("reading-line-values.png"));
        }
    }
});
