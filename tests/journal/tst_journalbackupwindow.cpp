// The journal window's File menu with the whole suite on fakes: its commands
// reached with the keyboard, a backup by hand, restore from the list or from
// any file (and the files it refuses), JSON and CSV export of the readings
// shown or selected, import with its summary, and the day's automatic copy
// made after the window has painted, a copy that cannot be made said once.
#include "SuiteFixture.h"

#include "frmJournal.h"
#include "Journal.h"
#include "JournalBackup.h"
#include "JournalBackupActions.h"
#include "JournalExchange.h"
#include "JournalListModel.h"
#include "JournalSamples.h"
#include "JournalService.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <sys/stat.h>

using namespace hexaloom;
using namespace hexaloom::test;
using journal::frmJournal;
using record::Reading;
namespace samples = journalsamples;

namespace {

// A QVERIFY that fails inside whileOpen returns from that lambda alone, so the rest of the test
// still runs. The callers wrap this call in QVERIFY as well, to learn whether the window could be
// opened at all.
bool withJournal(SuiteFixture &suite, const std::function<void(frmJournal &)> &whileOpen)
{
    return suite.withJournal([&suite] { suite.forms().hooks().openJournal(); }, whileOpen);
}

// Asked for anew at each use, so no test holds the pointer across a restore, which replaces the
// journal.
journal::Journal *store(SuiteFixture &suite)
{
    return suite.fakes.journal.journal();
}

// The four samples and `more` numbered readings kept.
void keep(SuiteFixture &suite, int more = 0)
{
    // keep(suite) leaves 4 readings, keep(suite, 2) leaves 6. Numbering starts at 0, so a test
    // that saves one more must take a number not below `more`: a reading stored already adds
    // nothing to the count.
    for (const Reading &r : {samples::iching(), samples::tarot(), samples::astrology(), samples::numerology()})
        store(suite)->save(r);
    for (int i = 0; i < more; ++i)
        store(suite)->save(samples::numbered(i));
}

qint64 count(SuiteFixture &suite)
{
    // A count that fails becomes -1, which equals no expected number, so it cannot pass for an
    // empty journal.
    return store(suite)->count().value_or(-1);
}

// Found by its object name, so the label's name in the window is part of what these tests rely on.
QString statusOf(frmJournal &window)
{
    return window.findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
}

// Alt+F and then the entry's key, sent to the window as the keyboard sends them.
bool choose(frmJournal &window, Qt::Key entry)
{
    // Sent to the QWindow and not to a widget, the keys go through the application's own handling:
    // the menu bar sees Alt+F, and the second key reaches the open menu although it is addressed
    // to the window.
    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    // Without an open menu the entry's key would land in the window itself, so the helper stops
    // here.
    if (!QTest::qWaitFor([] { return SuiteFixture::openMenu() != nullptr; }, 2000))
        return false;
    QTest::keyClick(window.windowHandle(), entry);
    // True says that the menu opened and closed again. What the command did is for the caller to
    // check.
    return QTest::qWaitFor([] { return SuiteFixture::openMenu() == nullptr; }, 2000);
}

// The restore list as the user sees it: whileOpen acts on it, and its result is what it was left with.
void onRestoreList(SuiteFixture &suite, const std::function<void(journal::frmRestoreJournal &)> &whileOpen)
{
    // The hook is stored and runs later, when the command opens its dialog, so whileOpen is copied
    // into it. What the caller's function holds by reference must still live then.
    suite.fakes.dialogs.onModal = [whileOpen](QDialog &dialog) {
        // A modal window of another kind is turned away as if cancelled, and whileOpen does not
        // run.
        auto *list = qobject_cast<journal::frmRestoreJournal *>(&dialog);
        if (!list)
            return int(QDialog::Rejected);
        // The fake stands in for the modal run, so the list has to be shown and made active here
        // before it can take keys. A lambda that returns an int has no room for QVERIFY, hence the
        // warning.
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("the restore list did not become active");
        whileOpen(*list);
        dialog.hide();
        // Accepting or rejecting during whileOpen has set the result, and hiding does not change
        // it. A list that nobody answered still has 0, which is Rejected.
        return dialog.result();
    };
}

// The list's Other File... picks this file.
void pickOtherFile(SuiteFixture &suite, const QString &path)
{
    // The answer has to be ready first, because the file dialog is opened from within the list.
    suite.fakes.dialogs.chooseFile(path);
    onRestoreList(suite, [](journal::frmRestoreJournal &list) {
        // The wait keeps onRestoreList from hiding the list and reading its result before the
        // button's click has taken effect.
        QTest::keyClick(&list, Qt::Key_O, Qt::AltModifier);
        // The access key's click follows a moment later, as the eye can follow it.
        if (!QTest::qWaitFor([&list] { return !list.isVisible(); }, 2000))
            qWarning("Other File... was not pressed");
    });
}

// The permission bits alone: a plain file of mode 0100600 gives 0600. A file that is not there
// gives -1, which matches no mode. A failed comparison prints decimals, so 0600 appears as 384.
int modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The backups are listed again at each call, so QTRY_VERIFY can poll this until the copy appears.
// An empty string means there is no daily copy yet.
QString dailyBackup(SuiteFixture &suite)
{
    const QList<journal::BackupInfo> backups = journal::listBackups(suite.fakes.journal.path());
    for (const journal::BackupInfo &backup : backups) {
        if (backup.name.kind == journal::BackupKind::Daily)
            return backup.path;
    }
    return QString();
}

} // namespace

// Each test builds its own SuiteFixture, so readings, backups and dialog answers do not pass from
// one test or data row to the next. Answers are set before the command's keys are sent, since the
// dialogs come up while the command runs.
class TestJournalBackupWindow : public QObject {
    Q_OBJECT

private slots:
    void menuCommandsByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown"); // the file dialog's title, or the modal window's name
        QTest::newRow("back up") << int(Qt::Key_B) << QStringLiteral("Back Up Journal");
        // Restore opens its own list before any file dialog, so this row expects a window's object
        // name where the others expect a title.
        QTest::newRow("restore") << int(Qt::Key_R) << QStringLiteral("frmRestoreJournal");
        QTest::newRow("json") << int(Qt::Key_J) << QStringLiteral("Export as JSON");
        QTest::newRow("csv") << int(Qt::Key_C) << QStringLiteral("Export as CSV");
        QTest::newRow("import") << int(Qt::Key_I) << QStringLiteral("Import");
    }

    void menuCommandsByKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, shown);
        SuiteFixture suite;
        keep(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            // The name is noted and the window rejected at once, so a command that opens a modal
            // window ends there.
            suite.fakes.dialogs.onModal = [&suite](QDialog &dialog) {
                suite.fakes.dialogs.modals << dialog.objectName();
                return int(QDialog::Rejected);
            };
            suite.fakes.dialogs.chooseFile(std::nullopt); // cancelled
            QVERIFY(choose(window, Qt::Key(key)));
            // Both kinds of dialog go into one list, so the same check serves all five rows. A
            // file dialog's record starts with its title, up to the first bar: "Import|..." gives
            // "Import".
            QStringList seen = suite.fakes.dialogs.modals;
            for (const QString &dialog : suite.fakes.dialogs.fileDialogs)
                seen << dialog.section(QLatin1Char('|'), 0, 0);
            QVERIFY2(seen.contains(shown), qPrintable(seen.join(QLatin1Char(','))));
            QVERIFY(window.isVisible());
        }));
        // Cancelled, nothing was said and nothing changed.
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QCOMPARE(count(suite), 4);
    }

    void accessKeysAreUniqueInTheMenu()
    {
        SuiteFixture suite;
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            QMenu *menu = window.fileMenu();
            QCOMPARE(window.fileMenu(), menu); // made once
            QCOMPARE(window.findChildren<QMenuBar *>().size(), 1);
            // Keys are compared in lower case, so "&B" and "&b" in two entries would count as a
            // clash.
            QSet<QChar> keys;
            for (const QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                // An entry fails here if it has no ampersand or ends with one, since neither
                // leaves a character to press. For a text such as "&Import...", at is 0 and the
                // key is "i".
                QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
                const QChar key = text.at(at + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(text));
                keys.insert(key);
            }
            // Guards the loop above: an empty menu would pass it without a single check. Five is
            // the number of commands reached by key in menuCommandsByKeys.
            QVERIFY(keys.size() >= 5);
        }));
    }

    void backUpByHand()
    {
        SuiteFixture suite;
        keep(suite, 2);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("copy.sqlite"));
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            suite.fakes.dialogs.chooseFile(target);
            QVERIFY(choose(window, Qt::Key_B));
            const journal::JournalCheck check = journal::checkJournalCopy(target);
            QCOMPARE(check.verdict, journal::JournalCheck::Sound);
            QCOMPARE(check.readings, 6);
            // The copy holds the same private readings as the journal, so its owner alone may read
            // or write it.
            QCOMPARE(modeOf(target), 0600);
            QVERIFY2(statusOf(window).contains(QDir::toNativeSeparators(target)), qPrintable(statusOf(window)));
            // The name proposed takes its day from the suite's clock, not the computer's, and
            // stands at the end of the dialog's record.
            QVERIFY(suite.fakes.dialogs.fileDialogs.first().endsWith(QStringLiteral("journal-2026-12-16.sqlite")));

            // The journal itself is no place for its copy.
            const QByteArray before = bytesOf(suite.fakes.journal.path());
            // Read before the command, so that the comparison below would show a single byte
            // written over the journal.
            suite.fakes.dialogs.chooseFile(suite.fakes.journal.path());
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QVERIFY(choose(window, Qt::Key_B));
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QVERIFY(suite.fakes.dialogs.boxes.last().text.contains(QStringLiteral("is the journal itself")));
            QCOMPARE(bytesOf(suite.fakes.journal.path()), before);
            // Equal bytes alone could also come from two reads that failed. This shows that a
            // journal is still there and can be read.
            QCOMPARE(journal::checkJournalCopy(suite.fakes.journal.path()).verdict, journal::JournalCheck::Sound);

            // A folder that is not there: said, and the journal goes on.
            suite.fakes.dialogs.chooseFile(elsewhere.filePath(QStringLiteral("gone/copy.sqlite")));
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QVERIFY(choose(window, Qt::Key_B));
            QCOMPARE(suite.fakes.dialogs.boxes.last().icon, MsgIcon::Critical);
            // Number 9 is new, as keep stored 0 and 1, so the save adds a reading: 4 + 2 + 1 makes
            // the 7 counted after the window has closed. The failed backup has left the journal
            // open for writing.
            QVERIFY(store(suite)->save(samples::numbered(9)));
        }));
        QCOMPARE(count(suite), 7);
    }

    void restoreFromTheList_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("restored") << true;
        QTest::newRow("No leaves the journal") << false;
    }

    void restoreFromTheList()
    {
        QFETCH(bool, yes);
        SuiteFixture suite;
        keep(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            // The day's copy holds the four; two more are kept after it.
            QTRY_VERIFY(!dailyBackup(suite).isEmpty());
            store(suite)->save(samples::numbered(0));
            store(suite)->save(samples::numbered(1));
            // The two were saved straight to the store and not through the window, so the window
            // has to read the journal again to show 6.
            window.readAgain();
            QCOMPARE(window.model()->total(), 6);

            QStringList rows;
            // rows is filled through a reference while choose runs below, so it is declared
            // outside the hook.
            onRestoreList(suite, [&](journal::frmRestoreJournal &list) {
                auto *backups = list.findChild<QTreeWidget *>(QStringLiteral("lstBackups"));
                for (int row = 0; row < backups->topLevelItemCount(); ++row) {
                    const QTreeWidgetItem *item = backups->topLevelItem(row);
                    // Joined with bars, neighbouring columns can be checked as one text: "The
                    // day's first opening|4|" matches when the 4 stands right after the kind.
                    // Section 3 is then the fourth column, the newest reading.
                    rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(
                        QLatin1Char('|'));
                }
                // Enter restores the copy selected.
                QTest::keyClick(&list, Qt::Key_Return);
            });
            suite.fakes.dialogs.answer(yes ? MsgAnswer::Yes : MsgAnswer::No);
            QVERIFY(choose(window, Qt::Key_R));
            QCOMPARE(rows.size(), 1);
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QVERIFY2(rows.first().contains(QStringLiteral("The day's first opening|4|")), qPrintable(rows.first()));
            // The newest reading the copy holds is named with its time.
            QVERIFY2(!rows.first().section(QLatin1Char('|'), 3).isEmpty(), qPrintable(rows.first()));
            const MessageBoxRecord &question = suite.fakes.dialogs.boxes.first();
            QVERIFY2(
                question.text.startsWith(QStringLiteral("The backup holds 4 readings; the journal holds 6 readings.")),
                qPrintable(question.text));
            QCOMPARE(question.buttons, MsgButtons::YesNo);
            // With No as the default, a plain Enter at the question leaves the journal as it is.
            QCOMPARE(question.defaultAnswer, MsgAnswer::No);
            QCOMPARE(window.model()->total(), yes ? 4 : 6);
            if (yes)
                QVERIFY2(statusOf(window).contains(QStringLiteral("restored")), qPrintable(statusOf(window)));
        }));
        // Counted again after the window has closed: the restore reports itself in the status line
        // and adds no second box to the question.
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(count(suite), yes ? 4 : 6);
        // The journal it replaced is kept in the backups folder, its six readings with it.
        bool setAside = false;
        for (const journal::BackupInfo &backup : journal::listBackups(suite.fakes.journal.path())) {
            if (backup.name.kind == journal::BackupKind::BeforeRestore) {
                setAside = true;
                // Six, not four: the two readings that the restored copy lacks can still be found
                // in the journal set aside.
                QCOMPARE(backup.check.readings, 6);
            }
        }
        // After No there must be no such copy, which shows that the journal is not set aside until
        // the question has been answered with Yes.
        QCOMPARE(setAside, yes);
    }

    void restoreAJournalOfAnEarlierVersion()
    {
        SuiteFixture suite;
        keep(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            // The macro has to be a string literal, because the compiler joins it to the file
            // name.
            pickOtherFile(suite, QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/schema1.sqlite"));
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            QVERIFY(choose(window, Qt::Key_R));
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QVERIFY(suite.fakes.dialogs.boxes.first().text.startsWith(
                QStringLiteral("The backup holds 8 readings; the journal holds 4 readings.")));
            QCOMPARE(window.model()->total(), 8);
        }));
        QCOMPARE(count(suite), 8);
        // The file offered is a shared fixture and must come through the restore as a SQLite file.
        // The header text has 15 characters, and the length of 16 takes in the zero byte that ends
        // it.
        QCOMPARE(bytesOf(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/schema1.sqlite")).left(16),
                 QByteArray("SQLite format 3", 16));
    }

    // kind picks how the test makes the file, and said is a part of the refusal expected. Two
    // pairs of kinds share their words: text with a foreign database, and a truncated file with a
    // damaged one.
    void restoreRefusesWhatIsNoSoundJournal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("not SQLite") << QStringLiteral("text") << QStringLiteral("is not a journal");
        QTest::newRow("cut short") << QStringLiteral("truncated") << QStringLiteral("damaged or incomplete");
        QTest::newRow("damaged") << QStringLiteral("damaged") << QStringLiteral("damaged or incomplete");
        QTest::newRow("newer") << QStringLiteral("newer") << QStringLiteral("newer version");
        QTest::newRow("another database") << QStringLiteral("foreign") << QStringLiteral("is not a journal");
    }

    void restoreRefusesWhatIsNoSoundJournal()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        SuiteFixture suite;
        // With 304 readings the database is large enough for the cut or the overwriting below to
        // fall among its contents and not just its first page.
        keep(suite, 300);
        QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath(QStringLiteral("offered.sqlite"));
        if (kind == QLatin1String("text") || kind == QLatin1String("foreign")) {
            if (kind == QLatin1String("text")) {
                QFile text(file);
                QVERIFY(text.open(QIODevice::WriteOnly));
                text.write("key,program\nabc,1\n");
            } else {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
                db.setDatabaseName(file);
                QVERIFY(db.open());
                // A sound SQLite file, but without the journal's tables, so it has to be refused
                // for what it holds and not for its format.
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE recipes (name TEXT)")));
                db.close();
            }
            // Placed after the block in which db lives, because Qt warns when a connection is
            // removed while a QSqlDatabase still refers to it. For the text file there is no such
            // connection and the call does nothing.
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        } else {
            // The other three kinds begin as a sound copy, so the one change made to it afterwards
            // is what the restore has to notice.
            QVERIFY(journal::writeBackup(store(suite)->file(), file).ok);
            QFile copy(file);
            if (kind == QLatin1String("truncated")) {
                QVERIFY(copy.resize(copy.size() / 2));
            } else if (kind == QLatin1String("damaged")) {
                // Pages past the header and the tables' list written over.
                QVERIFY(copy.open(QIODevice::ReadWrite));
                // A quarter of the file is overwritten from its middle on: of 400,000 bytes, those
                // from 200,000 to 299,999. The length stays the same, so unlike the truncated file
                // this one cannot be told by its size.
                copy.seek(copy.size() / 2);
                copy.write(QByteArray(int(copy.size() / 4), '\x5a'));
                copy.close();
            } else {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
                db.setDatabaseName(file);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99")));
                db.close();
                // Here db is still in scope, so it is emptied first to let go of the connection
                // that the next line removes.
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("newer"));
            }
        }
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            // Once the day's copy exists, the backups folder has something in it for the loop at
            // the end to look through.
            QTRY_VERIFY(!dailyBackup(suite).isEmpty());
            pickOtherFile(suite, file);
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QVERIFY(choose(window, Qt::Key_R));
            QCOMPARE(window.model()->total(), 304);
        }));
        // Refused in plain words, before any question.
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        const MessageBoxRecord &refusal = suite.fakes.dialogs.boxes.first();
        QCOMPARE(refusal.icon, MsgIcon::Critical);
        QVERIFY2(refusal.text.contains(said) && refusal.text.contains(QStringLiteral("Nothing was changed.")),
                 qPrintable(refusal.text));
        QCOMPARE(count(suite), 304);
        // No journal was set aside, so the refusal came before the restore began to replace
        // anything.
        for (const journal::BackupInfo &backup : journal::listBackups(suite.fakes.journal.path()))
            QVERIFY(backup.name.kind != journal::BackupKind::BeforeRestore);
    }

    // inJournalFolder changes where the file is written and which permissions it should then have.
    // The contents expected are the same in either folder.
    void exportJsonAndCsv_data()
    {
        QTest::addColumn<bool>("json");
        QTest::addColumn<bool>("allShown");
        QTest::addColumn<bool>("inJournalFolder");
        QTest::newRow("json, selected") << true << false << false;
        QTest::newRow("json, all shown") << true << true << false;
        QTest::newRow("json, in the journal's folder") << true << true << true;
        QTest::newRow("csv, selected") << false << false << false;
        QTest::newRow("csv, all shown") << false << true << false;
        QTest::newRow("csv, in the journal's folder") << false << true << true;
    }

    void exportJsonAndCsv()
    {
        QFETCH(bool, json);
        QFETCH(bool, allShown);
        QFETCH(bool, inJournalFolder);
        SuiteFixture suite;
        keep(suite, 1100); // more than a page of the list
        QTemporaryDir elsewhere;
        const QString folder =
            inJournalFolder ? QFileInfo(suite.fakes.journal.path()).absolutePath() : elsewhere.path();
        const QString file = QDir(folder).filePath(json ? QStringLiteral("out.jsonl") : QStringLiteral("out.csv"));
        QStringList selectedKeys;
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            // Numbered readings only: the search leaves the four samples out.
            window.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(QStringLiteral("run"));
            QTRY_COMPARE(window.model()->total(), 1100);
            auto *list = window.findChild<QTreeView *>(QStringLiteral("lstReadings"));
            // Rows 2 to 4, both included, make the three readings. The selection stays in place in
            // every row of the data, so with allShown set the check box has to outweigh it.
            list->selectionModel()->select(QItemSelection(window.model()->index(2, 0), window.model()->index(4, 0)),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            // The keys are noted while the window is open, as the file is checked after it has
            // closed.
            for (const Reading &reading : window.selectedReadings())
                selectedKeys << reading.key;
            QCOMPARE(selectedKeys.size(), 3);
            window.findChild<QCheckBox *>(QStringLiteral("chkAllShown"))->setChecked(allShown);
            suite.fakes.dialogs.chooseFile(file);
            QVERIFY(choose(window, json ? Qt::Key_J : Qt::Key_C));
            // The status line groups the digits, 1,100, while the header of the JSON file has a
            // plain 1100. The three values go into one arg call, so a percent sign in the path is
            // not taken for a place to fill.
            const QString expected =
                QStringLiteral("%1 exported as %2 to \"%3\".")
                    .arg(allShown ? QStringLiteral("1,100 readings") : QStringLiteral("3 readings"),
                         json ? QStringLiteral("JSON") : QStringLiteral("CSV"), QDir::toNativeSeparators(file));
            QCOMPARE(statusOf(window), expected);
        }));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        const QString dialog = suite.fakes.dialogs.fileDialogs.first();
        QVERIFY2(dialog.endsWith(json ? QStringLiteral("journal.jsonl") : QStringLiteral("journal.csv")),
                 qPrintable(dialog));
        const QByteArray bytes = bytesOf(file);
        const QList<QByteArray> lines = bytes.split('\n');
        if (json) {
            // The header, a line a reading, and the end of the last line.
            QCOMPARE(lines.size(), (allShown ? 1100 : 3) + 2);
            QVERIFY(lines.first().contains(allShown ? "\"readings\":1100" : "\"readings\":3"));
            QVERIFY(lines.first().contains("2026-12-16T15:30:00.000Z")); // the suite's clock
            // The search left the samples out, so their keys must be missing even when all the
            // readings shown are exported.
            QVERIFY(!bytes.contains(samples::iching().key.toUtf8()));
        } else {
            // The file starts with the UTF-8 byte order mark. Its lines end in CR LF, one for the
            // column names and one for each reading, so three readings give 4 and 1100 give 1101.
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            QCOMPARE(bytes.count("\r\n"), (allShown ? 1100 : 3) + 1);
        }
        for (const QString &key : selectedKeys)
            QVERIFY(bytes.contains(key.toUtf8()));
        // In the journal's folder an export is as private as a backup. Elsewhere it gets the usual
        // mode for a new file: with a umask of 022, 0666 becomes 0644.
        QCOMPARE(modeOf(file), inJournalFolder ? 0600 : (0666 & ~[] {
                     // umask returns the old mask only by setting a new one, so it is set to 0 and
                     // put back at once.
                     const mode_t mask = ::umask(0);
                     ::umask(mask);
                     return int(mask);
                 }()));
    }

    void anExportNeverWritesOverTheJournal()
    {
        SuiteFixture suite;
        keep(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            // With everything shown marked for export there are four readings to write, so it is
            // the file chosen that stops the command.
            window.findChild<QCheckBox *>(QStringLiteral("chkAllShown"))->setChecked(true);
            suite.fakes.dialogs.chooseFile(suite.fakes.journal.path());
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QVERIFY(choose(window, Qt::Key_J));
            QVERIFY(store(suite)->save(samples::numbered(5)));
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QVERIFY(suite.fakes.dialogs.boxes.first().text.contains(QStringLiteral("is the journal itself")));
        QCOMPARE(count(suite), 5);
        // The file at the journal's name is the journal still.
        suite.fakes.journal.close();
        // Read from the disk after the journal has been closed. JSON written to this name would
        // not be Sound, and the fifth reading shows that the save after the refusal reached this
        // same file.
        const journal::JournalCheck check = journal::checkJournalCopy(suite.fakes.journal.path());
        QCOMPARE(check.verdict, journal::JournalCheck::Sound);
        QCOMPARE(check.readings, 5);
    }

    void importSaysWhatItDid_data()
    {
        QTest::addColumn<bool>("journalFile");
        QTest::newRow("a JSON export") << false;
        QTest::newRow("a journal file") << true;
    }

    void importSaysWhatItDid()
    {
        QFETCH(bool, journalFile);
        // Another journal: the four samples, the iching's notes written there, and three of its own.
        QTemporaryDir other;
        const QString otherPath = other.filePath(QStringLiteral("journal.sqlite"));
        const QString file = journalFile ? otherPath : other.filePath(QStringLiteral("export.jsonl"));
        {
            // The other journal is closed and gone at the end of this block, before the suite's
            // journal is made and imports from its file.
            journal::Journal there(otherPath);
            there.open();
            // Taken by value, since the elements of an initializer list are const and the notes of
            // one are changed. Its key stays the same, so the import meets a known reading with
            // different notes.
            for (Reading r : {samples::iching(), samples::tarot(), samples::astrology(), samples::numerology()}) {
                if (r.key == samples::iching().key)
                    r.notes = QStringLiteral("Written on the other computer.");
                there.save(r);
            }
            for (int i = 10; i < 13; ++i)
                there.save(samples::numbered(i));
            if (!journalFile)
                QVERIFY(journal::exportJson(there, {}, file).ok);
            there.close();
        }
        SuiteFixture suite;
        keep(suite);
        // One of them deleted here since: the import brings it back.
        const std::optional<qint64> tarot = store(suite)->save(samples::tarot()); // stored already: its id
        QVERIFY(tarot && store(suite)->remove(QList<qint64>{*tarot}, nullptr));
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            QCOMPARE(window.model()->total(), 3);
            suite.fakes.dialogs.chooseFile(file);
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QVERIFY(choose(window, Qt::Key_I));
            QCOMPARE(window.model()->total(), 7);
            // And once more: nothing is added the second time.
            suite.fakes.dialogs.chooseFile(file);
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QVERIFY(choose(window, Qt::Key_I));
            QCOMPARE(window.model()->total(), 7);
        }));
        QVERIFY(suite.fakes.dialogs.fileDialogs.first().startsWith(QStringLiteral("Import|")));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);
        const MessageBoxRecord &first = suite.fakes.dialogs.boxes.at(0);
        QCOMPARE(first.icon, MsgIcon::Information);
        // The seven readings of the file in turn: numbers 10 to 12 are added, the tarot is brought
        // back, astrology and numerology are skipped, and the iching is merged for its notes. The
        // journal goes from 3 to 3 + 3 + 1 = 7.
        QVERIFY2(first.text.contains(
                     QStringLiteral("3 added, 1 brought back, 2 skipped (already in the journal), 1 merged")),
                 qPrintable(first.text));
        QVERIFY2(suite.fakes.dialogs.boxes.at(1).text.contains(QStringLiteral("0 added, 0 brought back")),
                 qPrintable(suite.fakes.dialogs.boxes.at(1).text));
        QCOMPARE(count(suite), 7);
    }

    void anImportOfAnUnsoundFileChangesNothing()
    {
        QTemporaryDir other;
        const QString file = other.filePath(QStringLiteral("export.jsonl"));
        {
            // The block ends before the import, so the QFile is closed and its text is on the disk
            // by then.
            QFile bad(file);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            // The header is complete and its count of 1 agrees with the one line that follows.
            // That line is valid JSON but no reading: its key is a number and the other fields are
            // missing.
            bad.write("{\"format\":\"hexaloom-journal\",\"version\":1,\"exported\":\"2026-12-16T14:30:00.000Z\","
                      "\"readings\":1}\n{\"key\":42}\n");
        }
        SuiteFixture suite;
        keep(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &window) {
            suite.fakes.dialogs.chooseFile(file);
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QVERIFY(choose(window, Qt::Key_I));
            QCOMPARE(window.model()->total(), 4);
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().icon, MsgIcon::Critical);
        QVERIFY2(suite.fakes.dialogs.boxes.first().text.startsWith(QStringLiteral("Nothing was imported")),
                 qPrintable(suite.fakes.dialogs.boxes.first().text));
        QCOMPARE(count(suite), 4);
    }

    void theDaysBackupIsMadeAfterThePaint()
    {
        SuiteFixture suite;
        keep(suite, 3);
        // Whether a copy was there when the window first painted.
        struct PaintWatch : QObject {
            SuiteFixture *suite = nullptr;
            int paints = 0;
            // Starts as true, so a window that never painted would fail the test instead of
            // passing it unseen.
            bool copyAtFirstPaint = true;
            bool eventFilter(QObject *, QEvent *event) override
            {
                // The type is tested first, so paints counts paint events alone. The filter runs
                // before the window handles the event, and returning false lets the paint go on.
                if (event->type() == QEvent::Paint && paints++ == 0)
                    copyAtFirstPaint = !dailyBackup(*suite).isEmpty();
                return false;
            }
        } watch;
        watch.suite = &suite;
        // Made directly and not through withJournal, because the filter has to be in place before
        // the window is first shown. watch is declared earlier and so outlives the window it
        // watches.
        frmJournal window(suite.forms());
        window.installEventFilter(&watch);
        QCoreApplication::processEvents();
        // Events have been handled but the window is not shown yet, so building it alone must not
        // start the backup.
        QVERIFY(dailyBackup(suite).isEmpty());
        window.show();
        QTRY_VERIFY(!dailyBackup(suite).isEmpty());
        QVERIFY(watch.paints > 0);
        QVERIFY(!watch.copyAtFirstPaint);
        QCOMPARE(journal::checkJournalCopy(dailyBackup(suite)).readings, 7);
        // A daily copy that succeeds is silent: no status text and no box.
        QVERIFY(statusOf(window).isEmpty());
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void aBackupThatCannotBeMadeIsSaidOnce()
    {
        SuiteFixture suite;
        keep(suite);
        // A file where the backups folder would be: no copy can be made.
        QFile blocker(journal::backupsFolder(suite.fakes.journal.path()));
        // Opening for writing creates an empty file under the folder's name, and a folder cannot
        // be made where a file of that name stands.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        frmJournal window(suite.forms());
        window.show();
        QTRY_VERIFY(!statusOf(window).isEmpty());
        const QString said = statusOf(window);
        QVERIFY2(said.startsWith(QStringLiteral("The journal could not be backed up")), qPrintable(said));
        // Once: more paints say nothing more, and readings and notes are kept as ever.
        window.setStatus(QString());
        // repaint paints at once and the new size asks for another paint. The short wait then runs
        // the event loop, so a second message put off until after a paint would have time to
        // appear.
        window.repaint();
        window.resize(window.size() + QSize(20, 20));
        QTest::qWait(50);
        QVERIFY(statusOf(window).isEmpty());
        // The failed copy does not stop the journal from taking readings: four samples and this
        // one make 5.
        QVERIFY(store(suite)->save(samples::numbered(1)));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QCOMPARE(count(suite), 5);
    }
};

// The test class is declared in this source file, so the moc output is included after it. Without
// it the class's meta-object would be undefined and Qt Test could not find the slots.
QTEST_MAIN(TestJournalBackupWindow)
#include "tst_journalbackupwindow.moc"
