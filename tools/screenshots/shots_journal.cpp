// The reading journal: a reading of each program cast through its window, the
// journal window showing them, a page as the print dialog prints it (the PDF
// rendered to PNG with pdftoppm of poppler-utils), and a reading cast with the
// user's own coins. The journal enlarged with several readings selected, and
// with the astrology reading's nine-year cycle in view. The full reading
// window of a cast with two changing lines, and its printed page. The restore
// list and an import's summary.
#include "FakeServices.h"
#include "frmFullReading.h"
#include "frmJournal.h"
#include "Journal.h"
#include "JournalBackup.h"
#include "JournalBackupActions.h"
#include "JournalExchange.h"
#include "PagedPrint.h"
#include "QtDialogs.h"
#include "ReadingPictureActions.h"
#include "ReadingWindow.h"
#include "Shots.h"
#include "Suite.h"

#include "MultiLineTextBox.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QUuid>

#include <cstdio>

using namespace hexaloom;

namespace {

// The choice rests on the pics folder being there, not on what it holds. Without it the suite
// makes its own pictures.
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
    // Start Again leads to the window that asks for the name and question, which the loop below
    // then looks for among the loaded forms.
    opening->findChild<QAbstractButton *>(QStringLiteral("cmdStartAgain"))->click();
    for (Form *start : suite.forms->loaded()) {
        // The start window is recognised by its txtName box rather than by its own name, so the
        // same helper serves both the I Ching and the Tarot. The search stops after the first
        // match, once Proceed has been clicked.
        if (auto *box = start->findChild<QLineEdit *>(QStringLiteral("txtName"))) {
            box->setText(name);
            start->findChild<MultiLineTextBox *>(QStringLiteral("txtQuestion"))->setText(question);
            start->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
            break;
        }
    }
    // The reading window is looked up again by name after Proceed, this time as a ReadingWindow,
    // and a null result is passed on to the caller.
    auto *reading = suite.forms->find<reading::ReadingWindow>(window);
    if (!reading)
        return nullptr;
    for (int value : lines) {
        // Each value is queued just before its click, so that the toss gives this line and not a
        // random one. An empty list leaves the reading open with no line tossed, which
        // ownCoinsShots uses.
        suite.random.queueLine(value);
        reading->findChild<QAbstractButton *>(QStringLiteral("cmdToss"))->click();
    }
    return reading;
}

// Makes four readings through the programs' own windows, moving the clock forward before each and
// unloading the window after it. The order matters: the I Ching reading has to be the oldest,
// because the note below and the selection in journalShots both take the last entry of the list
// for it.
void keepReadings(test::FakeSuite &suite)
{
    suite.clock.moment = QDateTime(QDate(2026, 11, 2), QTime(8, 15));
    cast(suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("Mei Lin"),
         QStringLiteral("Is this the right year to move to the coast?"), {7, 6, 8, 8, 9, 7});
    suite.forms->unload(QStringLiteral("FrmIChingSoftwareMain"), CloseCause::Exit);

    suite.clock.moment = QDateTime(QDate(2026, 11, 19), QTime(21, 40));
    if (Form *astrology = suite.forms->show(QStringLiteral("frmIChingAstrologyMain"))) {
        astrology->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Amara Okafor"));
        // Indexes count from 0, so these pick the third month entry and the seventh date entry,
        // while the year is chosen by its text.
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

// Three more readings of the autumn, for a list of some length.
void keepMoreReadings(test::FakeSuite &suite)
{
    suite.clock.moment = QDateTime(QDate(2026, 10, 12), QTime(19, 5));
    cast(suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("Tom Becker"),
         QStringLiteral("Should I take the teaching post?"), {8, 7, 7, 9, 8, 8});
    suite.forms->unload(QStringLiteral("FrmIChingSoftwareMain"), CloseCause::Exit);
    suite.clock.moment = QDateTime(QDate(2026, 11, 24), QTime(7, 50));
    cast(suite, QStringLiteral("FrmIChingTarotMain"), QStringLiteral("Mei Lin"),
         QStringLiteral("How do I settle in the new town?"), {8, 8, 7, 8, 7, 7});
    suite.forms->unload(QStringLiteral("FrmIChingTarotMain"), CloseCause::Exit);
    suite.clock.moment = QDateTime(QDate(2026, 12, 9), QTime(22, 10));
    cast(suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("Lin Wei"),
         QStringLiteral("Is it time to take on a partner in the shop?"), {7, 8, 6, 7, 7, 8});
    suite.forms->unload(QStringLiteral("FrmIChingSoftwareMain"), CloseCause::Exit);
}

// Selects these rows of the journal's list, the last of them current.
void selectRows(journal::frmJournal &window, const QList<int> &rows)
{
    auto *list = window.findChild<QTreeView *>(QStringLiteral("lstReadings"));
    QItemSelectionModel *selection = list->selectionModel();
    selection->clearSelection();
    for (int row : rows) {
        selection->setCurrentIndex(list->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// The row of the first reading whose listed name is this one.
int rowNamed(journal::frmJournal &window, const QString &name)
{
    auto *list = window.findChild<QTreeView *>(QStringLiteral("lstReadings"));
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 2).data().toString() == name)
            return row;
    }
    return 0;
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
    // At the size it first opens at; the I Ching reading with its notes, the oldest of the four.
    window.show();
    window.resize(px(journal::frmJournal::kClientWidth), px(journal::frmJournal::kClientHeight));
    auto *list = window.findChild<QTreeView *>(QStringLiteral("lstReadings"));
    list->setCurrentIndex(list->model()->index(list->model()->rowCount() - 1, 0));
    shots::save(&window, folder, QStringLiteral("journal.png"));

    savePrintedPage(suite, &window, folder, QStringLiteral("journal-print"));
});

static shots::Registrar journalEnlargedShots("journalenlarged", [](const QString &folder) {
    test::FakeSuite suite;
    usePics(suite);
    registerSuiteForms(*suite.forms);
    keepReadings(suite);
    keepMoreReadings(suite);

    // Made larger by the user, three readings chosen with Ctrl for an export.
    journal::frmJournal enlarged(*suite.forms);
    // Shown first: the window fits itself to the tool's small screen as it first shows.
    enlarged.show();
    enlarged.resize(1000, 700);
    selectRows(enlarged, {1, 3, 5});
    shots::save(&enlarged, folder, QStringLiteral("journal-enlarged.png"));
    enlarged.reject();

    // The astrology reading, its nine-year cycle in view: the list made narrower
    // and the notes lower to give the reading the room.
    journal::frmJournal astrology(*suite.forms);
    astrology.show();
    astrology.resize(1000, 720);
    selectRows(astrology, {rowNamed(astrology, QStringLiteral("Amara Okafor"))});
    auto *panes = astrology.findChild<QSplitter *>(QStringLiteral("splList"));
    panes->setSizes({440, 540});
    auto *notes = astrology.findChild<QSplitter *>(QStringLiteral("splNotes"));
    notes->setSizes({560, 90});
    // Scrolled down to where the first year's chart ends and the cycle goes on to the next year.
    QApplication::processEvents();
    auto *view = astrology.findChild<QTextBrowser *>(QStringLiteral("txtReading"));
    QTextCursor next = view->document()->find(QStringLiteral("1976: "));
    if (!next.isNull()) {
        next.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 2);
        view->setTextCursor(next);
        view->ensureCursorVisible();
    }
    shots::save(&astrology, folder, QStringLiteral("journal-astrology.png"));
    astrology.reject();
});

// Opens a reading without tossing, switches it to the user's own coins and calls the window's
// click handlers directly. Only two lines are recorded, so the picture shows the coins being set
// for the third.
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
    // Coins are numbered from 0. The first is turned for the second line and turned back
    // afterwards, before the third coin, number 2, is turned.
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
    // The same reading as the picture Save as Picture writes.
    journal::readingPictureOf(readings->first())
        .save(QDir(folder).filePath(QStringLiteral("full-reading-picture.png")));
    window.reject();

    // Under Zhu Xi's rules, three lines changing: both judgements are weighed.
    // Scrolled to the end, where the judgement of what the cast becomes stands
    // marked above the hexagrams of context.
    suite.clock.moment = QDateTime(QDate(2026, 11, 9), QTime(19, 40));
    cast(suite, QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("Tomás Ferreira"),
         QStringLiteral("Should I take the workshop on?"), {9, 7, 6, 8, 9, 8});
    const auto later = kept->list();
    if (!later || later->isEmpty())
        return;
    journal::frmFullReading weighed(*suite.forms, later->first());
    weighed.findChild<QComboBox *>(QStringLiteral("cboWeighTheLines"))->setCurrentIndex(1);
    weighed.resize(640, 720);
    weighed.show();
    auto *text = weighed.findChild<QTextBrowser *>(QStringLiteral("txtFullReading"));
    const QTextCursor judgement = text->document()->find(QStringLiteral("The Judgement — to weigh second"));
    if (!judgement.isNull()) {
        QScrollBar *bar = text->verticalScrollBar();
        bar->setValue(qMin(bar->maximum(),
                           int(text->document()->documentLayout()->blockBoundingRect(judgement.block()).top()) - 8));
    }
    shots::save(&weighed, folder, QStringLiteral("full-reading-context.png"));
});

// The restore list with three daily copies, and the summary of an import of
// readings from another computer: two new, one whose notes were written there.
static shots::Registrar journalBackupShots("journalbackups", [](const QString &folder) {
    test::FakeSuite suite;
    usePics(suite);
    registerSuiteForms(*suite.forms);
    journal::Journal *kept = suite.journal.journal();
    if (!kept)
        return;
    const QString path = suite.journal.path();
    const QString backups = journal::backupsFolder(path);
    QDir().mkpath(backups);
    const auto backUp = [&](const QDateTime &made) {
        journal::writeBackup(kept->file(),
                             QDir(backups).filePath(journal::backupName(path, journal::BackupKind::Daily, made)));
    };
    keepMoreReadings(suite);
    backUp(QDateTime(QDate(2026, 12, 10), QTime(8, 40)));
    backUp(QDateTime(QDate(2026, 12, 12), QTime(19, 2)));
    keepReadings(suite);
    backUp(QDateTime(QDate(2026, 12, 16), QTime(15, 31)));

    journal::frmRestoreJournal list(journal::listBackups(path), backups, suite.dialogs);
    list.show();
    list.resize(px(9000), px(4200));
    shots::save(&list, folder, QStringLiteral("journal-restore.png"));

    // The readings of another computer: these, one with notes written there, and two of its own.
    QList<record::Reading> there = kept->list().value_or(QList<record::Reading>());
    if (there.size() < 2)
        return;
    there.first().notes = QStringLiteral("Asked again on the train: the same answer.");
    for (int i = 0; i < 2; ++i) {
        record::Reading added = there.at(i);
        added.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        added.created = added.created.addDays(2 + i);
        added.notes.clear();
        there.append(added);
    }
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(QStringLiteral("journal-from-the-laptop.jsonl"));
    if (!journal::exportJson(there, file, suite.clock.now()).ok)
        return;
    journal::frmJournal window(*suite.forms);
    window.show();
    suite.dialogs.chooseFile(file);
    suite.dialogs.answer(MsgAnswer::Ok);
    if (auto *import = window.findChild<QAction *>(QStringLiteral("mnuImport")))
        import->trigger();
    if (suite.dialogs.boxes.isEmpty())
        return;
    const test::MessageBoxRecord &said = suite.dialogs.boxes.last();
    QMessageBox box;
    QtDialogs::prepare(box, said.text, said.icon, said.buttons, said.title, said.defaultAnswer);
    box.show();
    shots::save(&box, folder, QStringLiteral("journal-import.png"));
});
