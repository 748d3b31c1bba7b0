// The reading journal: a reading of each program cast through its window, the
// journal window showing them, a page as the print dialog prints it (the PDF
// rendered to PNG with pdftoppm of poppler-utils), and a reading cast with the
// user's own coins. The full reading window of a cast with two changing lines,
// and its printed page.
#include "FakeServices.h"
#include "frmFullReading.h"
#include "frmJournal.h"
#include "Journal.h"
#include "PagedPrint.h"
#include "ReadingWindow.h"
#include "Shots.h"
#include "Suite.h"

#include "MultiLineTextBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeView>

#include <cstdio>

using namespace hexaloom;

namespace {

void usePics(test::FakeSuite &suite)
{
    // The coin faces drawn at build time stand beside this program.
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QDir(programFolder + QStringLiteral("/pics")).exists())
        suite.environment.folder = programFolder;
    else
        suite.makePics();
}

// A reading program opened as the main window opens it, a name and a question
// given, and the lines tossed: the reading window then.
reading::ReadingWindow *cast(test::FakeSuite &suite, const QString &window, const QString &name,
                             const QString &question, const QList<int> &lines)
{
    Form *opening = suite.forms->show(window);
    if (!opening)
        return nullptr;
    opening->findChild<QAbstractButton *>(QStringLiteral("cmdStartAgain"))->click();
    for (Form *start : suite.forms->loaded()) {
        if (auto *box = start->findChild<QLineEdit *>(QStringLiteral("txtName"))) {
            box->setText(name);
            start->findChild<MultiLineTextBox *>(QStringLiteral("txtQuestion"))->setText(question);
            start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
            break;
        }
    }
    auto *reading = suite.forms->find<reading::ReadingWindow>(window);
    if (!reading)
        return nullptr;
    for (int value : lines) {
        suite.random.queueLine(value);
        reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"))->click();
    }
    return reading;
}

void keepReadings(test::FakeSuite &suite)
{
    suite.clock.moment = QDateTime(QDate(2026, 11, 2), QTime(8, 15));
    cast(suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("Mei Lin"),
         QStringLiteral("Is this the right year to move to the coast?"), {7, 6, 8, 8, 9, 7});
    suite.forms->unload(QStringLiteral("FrmIChingSoftwareMain"), CloseCause::Exit);

    suite.clock.moment = QDateTime(QDate(2026, 11, 19), QTime(21, 40));
    if (Form *astrology = suite.forms->show(QStringLiteral("frmIChingAstrologyMain"))) {
        astrology->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Amara Okafor"));
        astrology->findChild<QComboBox *>(QStringLiteral("cboMonth"))->setCurrentIndex(2);
        astrology->findChild<QComboBox *>(QStringLiteral("cboDate"))->setCurrentIndex(6);
        astrology->findChild<QComboBox *>(QStringLiteral("cboYear"))->setCurrentText(QStringLiteral("1975"));
        astrology->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
        suite.forms->unload(astrology, CloseCause::Exit);
    }

    suite.clock.moment = QDateTime(QDate(2026, 12, 3), QTime(12, 5));
    if (Form *numerology = suite.forms->show(QStringLiteral("frmIChingNumerologyMain"))) {
        numerology->findChild<QLineEdit *>(QStringLiteral("txtNameFirst"))->setText(QStringLiteral("Anna"));
        numerology->findChild<QLineEdit *>(QStringLiteral("txtNameMiddle"))->setText(QStringLiteral("Grace"));
        numerology->findChild<QLineEdit *>(QStringLiteral("txtNameLast"))->setText(QStringLiteral("Whitfield"));
        numerology->findChild<QAbstractButton *>(QStringLiteral("cmdNext"))->click();
        suite.forms->unload(numerology, CloseCause::Exit);
    }

    suite.clock.moment = QDateTime(QDate(2026, 12, 16), QTime(15, 30));
    cast(suite, QStringLiteral("FrmIChingTarotMain"), QStringLiteral("Lin Wei"),
         QStringLiteral("What does the coming year hold for the shop?"), {7, 7, 7, 7, 7, 7});
    suite.forms->unload(QStringLiteral("FrmIChingTarotMain"), CloseCause::Exit);

    // A note written weeks later on the first reading.
    if (journal::Journal *kept = suite.journal.journal()) {
        const auto readings = kept->list();
        if (readings && !readings->isEmpty())
            kept->setNotes(readings->last().id,
                           QStringLiteral("Took the flat by the harbour in March. The first weeks were slow, as "
                                          "the changing lines said, and then it all fell into place."));
    }
}

// Prints through the window's print button as the print dialog prints, to a PDF,
// and saves its first page as folder/name.png.
void savePrintedPage(test::FakeSuite &suite, QWidget *window, const QString &folder, const QString &name)
{
    QTemporaryDir scratch;
    const QString pdf = scratch.filePath(name + QStringLiteral(".pdf"));
    suite.dialogs.onPrint = [&pdf](const PrintJob &job) {
        return printToPdf(job, pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    };
    window->findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    suite.dialogs.onPrint = {};
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm (poppler-utils) is missing: no %s.png\n", qPrintable(name));
        return;
    }
    const QString out = folder + QLatin1Char('/') + name;
    const int code = QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, out});
    if (code == 0)
        std::printf("wrote %s.png\n", qPrintable(out));
    else
        std::fprintf(stderr, "pdftoppm failed (%d)\n", code);
}

} // namespace

static shots::Registrar journalShots("journal", [](const QString &folder) {
    test::FakeSuite suite;
    usePics(suite);
    registerSuiteForms(*suite.forms);
    keepReadings(suite);

    journal::frmJournal window(*suite.forms);
    // The I Ching reading with its notes, the oldest of the four.
    auto *list = window.findChild<QTreeView *>(QStringLiteral("lstReadings"));
    list->setCurrentIndex(list->model()->index(list->model()->rowCount() - 1, 0));
    shots::save(&window, folder, QStringLiteral("journal.png"));

    savePrintedPage(suite, &window, folder, QStringLiteral("journal-print"));
});

static shots::Registrar ownCoinsShots("owncoins", [](const QString &folder) {
    test::FakeSuite suite;
    usePics(suite);
    registerSuiteForms(*suite.forms);
    // Two lines tossed by hand; the third coin turned to tails for the next one.
    reading::ReadingWindow *window = cast(suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("Mei Lin"),
                                          QStringLiteral("Is this the right year to move to the coast?"), {});
    if (!window)
        return;
    window->setOwnCoins(true);
    window->cmdRecordCoins_Click();
    window->picCoin_Click(0);
    window->cmdRecordCoins_Click();
    window->picCoin_Click(0);
    window->picCoin_Click(2);
    window->findChild<QWidget *>(QStringLiteral("picCoin_2"))->setFocus();
    shots::save(window, folder, QStringLiteral("reading-own-coins.png"));
});

static shots::Registrar fullReadingShots("fullreading", [](const QString &folder) {
    test::FakeSuite suite;
    usePics(suite);
    registerSuiteForms(*suite.forms);
    // Lines 2 and 5 change: 42 Increase becomes 41 Decrease.
    suite.clock.moment = QDateTime(QDate(2026, 11, 2), QTime(8, 15));
    cast(suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("Mei Lin"),
         QStringLiteral("Is this the right year to move to the coast?"), {7, 6, 8, 8, 9, 7});
    journal::Journal *kept = suite.journal.journal();
    const auto readings = kept ? kept->list() : std::nullopt;
    if (!readings || readings->isEmpty())
        return;
    journal::frmFullReading window(*suite.forms, readings->first());
    window.resize(640, 720);
    shots::save(&window, folder, QStringLiteral("full-reading.png"));
    savePrintedPage(suite, &window, folder, QStringLiteral("full-reading-print"));
});
