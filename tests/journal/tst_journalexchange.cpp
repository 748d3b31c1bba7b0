// Backups of the journal (automatic, rotated by a scripted clock), restore from
// one, the JSON export that imports back, CSV for spreadsheets, the notes-merge
// rule, and full disks and unsound files along the way.
#include "Journal.h"
#include "JournalBackup.h"
#include "JournalExchange.h"
#include "JournalImport.h"
#include "JournalSamples.h"
#include "JournalSchema.h"
#include "NotesMerge.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace hexaloom::journal;
namespace samples = journalsamples;

namespace {

// An unreadable or absent file gives the same empty result as an empty one. The "missing" row of
// restoreRefusesAnUnsoundFile leans on this: its before and after reads are both empty and so
// compare equal.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate drops whatever the file held, so several data rows may write the same path one after
// another. A short write counts as failure, just as a failed open does.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The mask keeps the nine permission bits and drops the file type, so a folder compares with 0700
// as directly as a file does with 0600. A path that stat cannot reach gives -1, which equals no
// mode.
int modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Every reading, oldest first, without the ids (which are each journal's own).
QList<Reading> everyReading(Journal &journal)
{
    // A list that fails counts as an empty one, so a comparison with known readings then reports
    // the two sizes.
    QList<Reading> readings = journal.list().value_or(QList<Reading>());
    // The reversal turns the newest-first order of list() into the order in which numbered()
    // builds its readings, which differencesOf needs because it pairs readings by position.
    std::reverse(readings.begin(), readings.end());
    for (Reading &reading : readings)
        reading.id = 0;
    return readings;
}

// An empty result means equal. Tests compare it with QString(), so that a failure prints which
// reading differs and how, where a plain comparison of lists would not. The sizes are compared
// first, which keeps at(i) within both lists.
QString differencesOf(const QList<Reading> &expected, const QList<Reading> &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 readings, expected %2").arg(actual.size()).arg(expected.size());
    QStringList out;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString diff = samples::differences(expected.at(i), actual.at(i));
        if (!diff.isEmpty())
            out << QStringLiteral("reading %1: %2").arg(i).arg(diff);
    }
    return out.join(QLatin1Char('\n'));
}

// Hidden files are listed as well, so a half-written copy under a dotted name would fail the tests
// that expect an exact list. Sorting by name puts copies of one kind in order of time, since their
// names carry year, month and day in that order. A folder that does not exist gives an empty list.
QStringList backupNames(const QString &journalPath)
{
    return QDir(backupsFolder(journalPath)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void setUserVersion(const QString &path, int version)
{
    {
        // The connection handle lives in this inner block so that it is gone before removeDatabase
        // runs below; Qt warns about a connection still in use if a handle outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named with _data supplies the rows for the
// test of the same name. The tests share the temporary folder and the counter below but no
// journal: each makes its own through newJournal() or in a folder of its own, so one can be run,
// moved or removed without the others.
class TestJournalExchange : public QObject {
    Q_OBJECT

private:
    // Removed with all its contents when the test object goes, so the tests do not delete the
    // journals and exports they leave here.
    QTemporaryDir m_dir;
    // It only counts up, so no two journals of a run share a folder, and the backups or leftovers
    // of one test cannot show in the listing of another.
    int m_count = 0;

    // A new journal in a folder of its own, with these readings.
    QString newJournal(const QList<Reading> &readings = {})
    {
        // The first journal is j1/journal.sqlite. The folder is not made here; that is left to
        // open().
        const QString path = m_dir.filePath(QStringLiteral("j%1/journal.sqlite").arg(++m_count));
        Journal journal(path);
        journal.open();
        for (const Reading &reading : readings)
            journal.save(reading);
        // Closed before the path is handed out, so that the caller starts from a finished file,
        // whether it opens a Journal on it or reads its bytes.
        journal.close();
        return path;
    }

    // Both ends are included: numbered(1, 5) gives five readings. Tests call it again to build
    // what they expect, so samples::numbered(i) has to give the same reading for the same i.
    QList<Reading> numbered(int from, int to)
    {
        QList<Reading> readings;
        for (int i = from; i <= to; ++i)
            readings << samples::numbered(i);
        return readings;
    }

private slots:
    void initTestCase()
    {
        // initTestCase runs once, before the other slots. A failed check in it stops the whole
        // run, so no test goes on without its temporary folder.
        samples::registerProgramKinds();
        QVERIFY(m_dir.isValid());
    }

    // --- the notes-merge rule ---

    void notesMerge_data()
    {
        // Columns come before rows, and QFETCH finds them by these names and types, so a column
        // renamed here must be renamed in the test too.
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("yours");
        QTest::addColumn<QString>("merged");
        QTest::newRow("equal texts are kept once") << "Dry well."
                                                   << "Dry well."
                                                   << "Dry well.";
        QTest::newRow("yours holds theirs") << "Dry well."
                                            << "Dry well. Rain later."
                                            << "Dry well. Rain later.";
        QTest::newRow("theirs holds yours") << "Rain. Dry well."
                                            << "Dry well."
                                            << "Rain. Dry well.";
        // An empty side adds no blank line. This agrees with the containing rule, since every text
        // contains the empty one.
        QTest::newRow("only theirs") << "Dry well."
                                     << ""
                                     << "Dry well.";
        QTest::newRow("only yours") << ""
                                    << "Dry well."
                                    << "Dry well.";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "";
        QTest::newRow("different: theirs, a blank line, yours") << "Dry well."
                                                                << "Full moon."
                                                                << "Dry well.\n\nFull moon.";
        // The two differ in one letter's case, so neither contains the other and both are kept, as
        // with two unrelated texts.
        QTest::newRow("case counts") << "dry well"
                                     << "Dry well"
                                     << "dry well\n\nDry well";
    }

    void notesMerge()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, yours);
        QFETCH(QString, merged);
        // The order of the arguments shows when neither text holds the other: theirs goes above
        // yours.
        QCOMPARE(mergeNotes(theirs, yours), merged);
    }

    // --- automatic backups ---

    // Sixty days of openings, twice on some days, by a scripted clock: a copy on
    // the first opening of each day, and the rotation keeps the last seven
    // daily copies and the first of each of the last four weeks.
    void dailyBackupsAreRotated()
    {
        const QString path = newJournal(numbered(1, 5));
        // One journal stays open through all sixty days, so the copies are taken from a journal in
        // use.
        Journal journal(path);
        journal.open();
        const QDateTime start(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC); // a Thursday
        for (int day = 0; day < 60; ++day) {
            const QDateTime now = start.addDays(day);
            QVERIFY(dailyBackupDue(path, now));
            const BackupResult first = backupIfDue(journal, now);
            // A copy that was made is told by ok together with a path. Further down, ok with an
            // empty path means that nothing was due, which is no failure.
            QVERIFY2(first.ok && !first.path.isEmpty(), qPrintable(first.message));
            // An hour later is 10:00 on the same day: the day decides, not the time since the last
            // copy.
            QVERIFY(!dailyBackupDue(path, now.addSecs(3600)));
            const BackupResult again = backupIfDue(journal, now.addSecs(3600));
            QVERIFY(again.ok && again.path.isEmpty());
        }
        // Saved after the last copy was made. The newest copy must still hold five readings below,
        // which shows that it stands apart from the live journal.
        QVERIFY(journal.save(samples::numbered(6)));
        // Day 59 is Sunday 29 November: the weeks start 23, 16, 9 and 2 November.
        QStringList expected;
        // Seven daily copies, 23 to 29 November, and four first-of-week copies, 2, 9, 16 and 23
        // November. The 23rd is in both sets, so ten names remain, not eleven, of the sixty copies
        // made. They are written in date order because backupNames() sorts by name.
        for (const QString &day : {QStringLiteral("20261102"), QStringLiteral("20261109"), QStringLiteral("20261116"),
                                   QStringLiteral("20261123"), QStringLiteral("20261124"), QStringLiteral("20261125"),
                                   QStringLiteral("20261126"), QStringLiteral("20261127"), QStringLiteral("20261128"),
                                   QStringLiteral("20261129")})
            expected << QStringLiteral("journal-daily-%1-090000.sqlite").arg(day);
        QCOMPARE(backupNames(path), expected);

        // Each copy is private, whole, and holds the readings of its day.
        QCOMPARE(modeOf(backupsFolder(path)), 0700);
        // The last name in date order is the copy of day 59.
        const QString newest = QDir(backupsFolder(path)).filePath(expected.constLast());
        QCOMPARE(modeOf(newest), 0600);
        const JournalCheck check = checkJournalCopy(newest);
        QCOMPARE(check.verdict, JournalCheck::Sound);
        QCOMPARE(check.readings, 5);
        QCOMPARE(check.newest, samples::numbered(5).created);
        const QList<BackupInfo> listed = listBackups(path);
        QCOMPARE(listed.size(), expected.size());
        // listBackups() puts the newest first, the opposite of the order of backupNames().
        QCOMPARE(listed.first().path, newest);
        QCOMPARE(listed.first().check.readings, 5);
    }

    // The copies made before a migration: the last three are kept, and a
    // journal that a restore replaced is never removed.
    void copiesBeforeMigrationAndRestoreAreRotatedApart()
    {
        // This path need not exist: the choice is made from the path, the names and the date
        // passed in, and no file is created for it. Its base name, "journal", is what tells this
        // journal's copies from those of "other".
        const QString journal = QStringLiteral("/somewhere/journal.sqlite");
        const QStringList names = {
            QStringLiteral("journal-before-v2-20240101-100000.sqlite"),
            QStringLiteral("journal-before-v3-20250101-100000.sqlite"),
            QStringLiteral("journal-before-v3-20250102-100000.sqlite"),
            QStringLiteral("journal-before-v4-20260101-100000.sqlite"),
            QStringLiteral("journal-before-restore-20200101-100000.sqlite"),
            QStringLiteral("journal-daily-20261129-090000.sqlite"),
            QStringLiteral("other-daily-20200101-090000.sqlite"),
            QStringLiteral("notes.txt"),
        };
        // Of the four copies before a migration, the three newest stay and the one of 2024 goes.
        // The copy before a restore is older still, yet stays. The daily copy is of the very day
        // passed in. The last two names do not belong to this journal, so they are left alone,
        // however old the date in them.
        QCOMPARE(backupsToRemove(journal, names, QDate(2026, 11, 29)),
                 QStringList{QStringLiteral("journal-before-v2-20240101-100000.sqlite")});
    }

    // Opening a journal of an earlier version copies it, as it was, first.
    void aMigrationIsBackedUpFirst()
    {
        const QString path = m_dir.filePath(QStringLiteral("migrated/journal.sqlite"));
        // QFile::copy does not create folders, so the target's folder must be there first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(QFile::copy(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/schema1.sqlite"), path));
        // QFile::copy carries over the permissions of its source. A fixture in a read-only tree
        // would otherwise become a journal that the migration could not write.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Journal journal(path);
        // Set before open(), because the copy is made during open() and takes the time in its name
        // from this clock: 14:30:00 on 16 December 2026 becomes 20261216-143000.
        journal.file().setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(14, 30), Qt::UTC); });
        QCOMPARE(journal.open().status, JournalStatus::Opened);
        // Checked apart from the status, since a journal can open even though its backup failed;
        // an empty text means no problem.
        QCOMPARE(journal.file().backupProblem(), QString());
        // The name carries the version migrated to, while the file inside is still of the version
        // migrated from, which is why check.version is 1 below.
        const QString copy = QStringLiteral("journal-before-v%1-20261216-143000.sqlite").arg(schemaVersion());
        QCOMPARE(backupNames(path), QStringList{copy});
        const JournalCheck check = checkJournalCopy(QDir(backupsFolder(path)).filePath(copy));
        QCOMPARE(check.verdict, JournalCheck::Sound);
        QCOMPARE(check.version, 1);
        QCOMPARE(check.readings, 8);
        journal.close();
        // Opened again, nothing more is copied.
        QCOMPARE(journal.open().status, JournalStatus::Opened);
        QCOMPARE(backupNames(path).size(), 1);
    }

    void aBackupThatCannotBeWrittenStopsNothing_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("the disk is full") << true;
        QTest::newRow("the folder may not be written") << false;
    }

    void aBackupThatCannotBeWrittenStopsNothing()
    {
        QFETCH(bool, fullDisk);
        const QString path = newJournal(numbered(1, 3));
        // Made beforehand so that there is a folder to write-protect, and so that in both rows it
        // is the copy itself that fails, not the making of its folder.
        QVERIFY(QDir().mkpath(backupsFolder(path)));
        Journal journal(path);
        journal.open();
        const QDateTime now(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);
        BackupResult result;
        {
            // Optionals let one test hold either obstacle: just the one the row asks for is set
            // up, and both end with this block. The checks after it need a disk and a folder that
            // can be written again.
            std::optional<hexaloom::test::FileSizeLimit> full;
            std::optional<hexaloom::test::WriteProtectedFolder> locked;
            if (fullDisk)
                full.emplace(0);
            else
                locked.emplace(backupsFolder(path));
            // Mode bits do not hold back a process run as root, for example in a container. The
            // backup would then succeed and the row would prove nothing.
            if (locked && locked->writable())
                QSKIP("this system lets the test write into a folder of mode 0555");
            result = backupIfDue(journal, now);
        }
        QVERIFY(!result.ok);
        // Both causes share this opening, which names the folder; the next check tells them apart
        // by the word for the cause.
        QVERIFY2(result.message.startsWith(QStringLiteral("The journal could not be backed up into \"")),
                 qPrintable(result.message));
        QVERIFY2(result.message.contains(fullDisk ? QStringLiteral("disk") : QStringLiteral("folder")),
                 qPrintable(result.message));
        // No partial copy is left either, hidden files included.
        QCOMPARE(backupNames(path), QStringList());
        // The journal goes on as before, and the next opening tries again.
        QVERIFY(journal.save(samples::numbered(4)));
        QCOMPARE(journal.count(), std::optional<qint64>(4));
        // A failed attempt does not count as the copy of the day. If it did, the journal would go
        // without one until the next day.
        QVERIFY(dailyBackupDue(path, now));
        QVERIFY(backupIfDue(journal, now).ok);
        QCOMPARE(backupNames(path).size(), 1);
    }

    // --- restore ---

    void restoreSetsTheJournalAside()
    {
        const QString path = newJournal(numbered(1, 3));
        const QString backup = m_dir.filePath(QStringLiteral("kept-backup.sqlite"));
        {
            // The backup is taken at three readings and two more are saved after it, so the backup
            // and the journal differ by a known amount. The block ends this Journal before another
            // is opened on the same path.
            Journal journal(path);
            journal.open();
            QVERIFY(writeBackup(journal.file(), backup).ok);
            QCOMPARE(modeOf(backup), 0600);
            QVERIFY(journal.save(samples::numbered(4)));
            QVERIFY(journal.save(samples::numbered(5)));
        }
        Journal journal(path);
        journal.open();
        QCOMPARE(checkJournalCopy(backup).readings, 3);
        // The time is passed in so that the name of the journal set aside can be foretold:
        // 10:00:00 gives 20261216-100000.
        const RestoreResult restored =
            restoreFromBackup(journal, backup, QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC));
        QVERIFY2(restored.ok, qPrintable(restored.message));
        QVERIFY2(restored.message.contains(QStringLiteral("with 3 readings")), qPrintable(restored.message));
        // The same Journal object is used on without another open() here: restoreFromBackup() must
        // leave it open on the restored content.
        QCOMPARE(journal.count(), std::optional<qint64>(3));
        QCOMPARE(differencesOf(numbered(1, 3), everyReading(journal)), QString());
        QVERIFY(journal.save(samples::numbered(6)));
        // The journal replaced is kept whole, with its five readings.
        QCOMPARE(QFileInfo(restored.setAsidePath).fileName(),
                 QStringLiteral("journal-before-restore-20261216-100000.sqlite"));
        // The three readings at the time of the backup and the two saved after it. Reading 6,
        // saved after the restore, must not show up here.
        QCOMPARE(checkJournalCopy(restored.setAsidePath).readings, 5);
        // The backup is copied into place, not moved, so it can be restored again.
        QCOMPARE(QFileInfo::exists(backup), true);
    }

    void restoreTakesAnEarlierVersion()
    {
        const QString path = newJournal(numbered(20, 21));
        Journal journal(path);
        journal.open();
        const RestoreResult restored = restoreFromBackup(
            journal, QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/schema2.sqlite"), QDateTime::currentDateTimeUtc());
        QVERIFY2(restored.ok, qPrintable(restored.message));
        // Eight are the fixture's own. A restore replaces, so the two readings from before are not
        // added to make ten.
        QCOMPARE(journal.count(), std::optional<qint64>(8));
        // Looked up by id: a restore takes the file whole, with its ids, so 4 still means the
        // fixture's fourth reading.
        const std::optional<Reading> four = journal.reading(4);
        QVERIFY(four);
        // The line break and the "ë" show that the text came through the change of version
        // unaltered.
        QCOMPARE(four->notes, QStringLiteral("Asked again in spring.\nZoë says: the well was dry."));
    }

    void restoreRefusesAnUnsoundFile_data()
    {
        // "damage" picks the branch in the test that spoils the file, and "words" is the part of
        // the message that must name the cause. A text that matches no branch falls through to the
        // last one, which removes the file.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("words");
        QTest::newRow("damaged") << "damaged"
                                 << "is damaged or incomplete";
        QTest::newRow("truncated") << "truncated"
                                   << "is damaged or incomplete";
        QTest::newRow("not SQLite") << "text"
                                    << "is not a journal of TW Hexaloom";
        // SQLite itself opens a file of no bytes as an empty database, so being able to open it is
        // not enough to accept it.
        QTest::newRow("empty") << "empty"
                               << "is not a journal of TW Hexaloom";
        QTest::newRow("another program's database") << "foreign"
                                                    << "is not a journal of TW Hexaloom";
        QTest::newRow("newer") << "newer"
                               << "was written by a newer version";
        QTest::newRow("missing") << "missing"
                                 << "There is no file";
    }

    void restoreRefusesAnUnsoundFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, words);
        // The offered file lies in the journal's own folder, so the search for leftovers further
        // down looks at the folder where both are.
        const QString path = newJournal(numbered(1, 4));
        const QString bad = QFileInfo(path).absoluteDir().filePath(QStringLiteral("offered.sqlite"));
        {
            // Three hundred readings make the file large enough for damage and truncation to reach
            // well past its beginning. The block ends the source before its copy is spoilt.
            Journal source(newJournal(numbered(1, 300)));
            source.open();
            QVERIFY(writeBackup(source.file(), bad).ok);
        }
        QByteArray bytes = contents(bad);
        // 8 * 4096 is 32,768 bytes. With less, a change to the samples could leave too little to
        // damage, and the rows would no longer test what they say.
        QVERIFY(bytes.size() > 8 * 4096);
        if (damage == QLatin1String("damaged")) {
            // The first 4096 bytes stay as they were, SQLite's file header among them, so the file
            // still looks like a database. The damage can be found only by reading further in.
            // Every seventh byte after that is overwritten.
            for (qsizetype i = 4096; i < bytes.size(); i += 7)
                bytes[i] = char(i * 31);
            QVERIFY(writeFile(bad, bytes));
        } else if (damage == QLatin1String("truncated")) {
            // Dividing and then multiplying rounds half the size down to a multiple of 4096: for
            // 100,000 bytes, 50,000 / 4096 is 12, and 12 * 4096 is 49,152. The cut falls on a
            // block border, so no ragged end gives it away.
            QVERIFY(writeFile(bad, bytes.left(bytes.size() / 2 / 4096 * 4096)));
        } else if (damage == QLatin1String("text")) {
            QVERIFY(writeFile(bad, "key,notes\r\nnot,a journal\r\n"));
        } else if (damage == QLatin1String("empty")) {
            QVERIFY(writeFile(bad, QByteArray()));
        } else if (damage == QLatin1String("foreign")) {
            // A sound SQLite file with a table named "readings", so neither the format nor that
            // table name may be enough to pass as a journal.
            QFile::remove(bad);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(bad);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE readings (x)")));
            db.close();
            // Letting go of the handle before removeDatabase does here what the inner block does
            // in setUserVersion().
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        } else if (damage == QLatin1String("newer")) {
            // One past the current version is the nearest one this program cannot know.
            setUserVersion(bad, schemaVersion() + 1);
        } else {
            QFile::remove(bad);
        }
        // Taken after the damage, to show later that a refused file is itself left untouched.
        const QByteArray offered = contents(bad);

        Journal journal(path);
        journal.open();
        // Read after open(), so that whatever opening writes is not mistaken for a change made by
        // the restore.
        const QByteArray before = contents(path);
        const RestoreResult result = restoreFromBackup(journal, bad, QDateTime::currentDateTimeUtc());
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains(words), qPrintable(result.message));
        QVERIFY2(result.message.endsWith(QStringLiteral("Nothing was changed.")), qPrintable(result.message));
        QCOMPARE(journal.isAvailable(), true);
        QCOMPARE(journal.count(), std::optional<qint64>(4));
        // Compared byte by byte, which is stricter than the count: a rewrite with the same four
        // readings would fail too.
        QCOMPARE(contents(path), before);
        QCOMPARE(contents(bad), offered);
        // The refusal comes before the journal is set aside, so there is no copy from before a
        // restore.
        QCOMPARE(backupNames(path), QStringList());
        // Nothing of the copy is left beside the journal.
        QCOMPARE(
            QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.copy-*")}, QDir::Files | QDir::Hidden),
            QStringList());
        // Import refuses it the same way.
        const ImportSummary imported = importFile(journal, bad);
        QVERIFY(!imported.ok);
        QCOMPARE(journal.count(), std::optional<qint64>(4));
    }

    // --- export and import ---

    void anExportImportsBackWhole()
    {
        // Four readings of different kinds and twelve numbered ones make sixteen, the number
        // written out in the message checked below. A change here must be made there too.
        QList<Reading> readings = {samples::iching(), samples::tarot(), samples::astrology(), samples::numerology()};
        readings += numbered(1, 12);
        // Quotes, a backslash, a line break and a tab need escaping in JSON; U+2028 is a line
        // separator, and the emoji lies outside the 16-bit range and takes two QChars. The "=1+1"
        // must come back as it is: the apostrophe put before formulas belongs to CSV.
        readings[0].notes = QStringLiteral("Zoë's \"well\"\n\tdry, =1+1, \\ and \u2028 and 😀");
        readings[1].castByHand = true;
        readings[2].name = QStringLiteral("=HYPERLINK(\"x\")");
        const QString source = newJournal(readings);
        const QString file = m_dir.filePath(QStringLiteral("export.jsonl"));
        Journal from(source);
        from.open();
        // The empty filter takes every reading, as the count below confirms.
        const ExchangeResult exported =
            exportJson(from, {}, file, QDateTime(QDate(2026, 12, 16), QTime(14, 30), Qt::UTC));
        QVERIFY2(exported.ok, qPrintable(exported.message));
        QCOMPARE(exported.readings, readings.size());

        // A header line, then one reading a line.
        const QList<QByteArray> lines = contents(file).split('\n');
        // One header, sixteen readings and the empty piece after the last line feed make 18. The
        // line break in the first reading's notes must therefore be escaped, or it would add a
        // line.
        QCOMPARE(lines.size(), readings.size() + 2);
        QCOMPARE(lines.constLast(), QByteArray());
        const QJsonObject header = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(header.value(QStringLiteral("format")).toString(), QStringLiteral("hexaloom-journal"));
        QCOMPARE(header.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(header.value(QStringLiteral("readings")).toInt(), readings.size());

        Journal into(newJournal());
        into.open();
        const ImportSummary first = importFile(into, file, {5, {}});
        QVERIFY2(first.ok, qPrintable(first.message));
        QCOMPARE(first.added, readings.size());
        QCOMPARE(differencesOf(everyReading(from), everyReading(into)), QString());
        // The word index has them too.
        ReadingFilter well;
        // The notes hold "Zoë's" and "well" in quotes, so the search has to overlook case, the
        // accent and the punctuation around the words.
        well.search = QStringLiteral("zoe well");
        QCOMPARE(into.count(well), std::optional<qint64>(1));

        // Twice adds nothing.
        const ImportSummary second = importFile(into, file);
        QVERIFY2(second.ok, qPrintable(second.message));
        QCOMPARE(second.added, 0);
        QCOMPARE(second.merged, 0);
        QCOMPARE(second.skipped, readings.size());
        QCOMPARE(into.count(), std::optional<qint64>(readings.size()));
        QVERIFY2(second.message.contains(
                     QStringLiteral("0 added, 0 brought back, 16 skipped (already in the journal), 0 merged")),
                 qPrintable(second.message));

        // A journal file imports the same way, and so does a backup of an earlier version.
        Journal third(newJournal());
        third.open();
        // The source is a SQLite file and still open in "from", so importing must work beside
        // another connection to it.
        const ImportSummary fromFile = importFile(third, source, {3, {}});
        QVERIFY2(fromFile.ok, qPrintable(fromFile.message));
        QCOMPARE(differencesOf(everyReading(from), everyReading(third)), QString());
        const ImportSummary old = importFile(third, QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/schema1.sqlite"));
        QVERIFY2(old.ok, qPrintable(old.message));
        // Only the sum is fixed: the fixture has eight readings, and each must be accounted for as
        // added, skipped or merged.
        QCOMPARE(old.added + old.skipped + old.merged, 8);
        // Reading a file of an earlier version leaves no migration copy among the backups of the
        // journal that imports it.
        QCOMPARE(backupNames(third.path()), QStringList());
    }

    // Readings in both places: their notes are brought together by the rule, a
    // reading deleted here comes back (one deleted and put back by Undo was
    // never gone), and one only here stays.
    void importMergesNotesAndBringsBackDeleted()
    {
        QList<Reading> there = numbered(1, 5);
        there[0].notes = QStringLiteral("Theirs.");            // differs from ours: both kept
        there[1].notes = QStringLiteral("Same text.");         // equal: skipped
        there[2].notes = QStringLiteral("Ours, and more.");    // holds ours: theirs wins
        there[3].notes = QStringLiteral("Short");              // ours holds it: ours stays
        there[3].fields.insert(QStringLiteral("later"), true); // a field only the file has
        const QString file = m_dir.filePath(QStringLiteral("both.jsonl"));
        {
            Journal source(newJournal(there));
            source.open();
            QVERIFY(exportJson(source, {}, file).ok);
        }

        QList<Reading> here = numbered(1, 6);
        here[0].notes = QStringLiteral("Yours.");
        here[1].notes = QStringLiteral("Same text.");
        here[2].notes = QStringLiteral("Ours");
        here[3].notes = QStringLiteral("Short and long");
        Journal journal(newJournal(here));
        journal.open();
        QList<Reading> deleted;
        // These numbers are ids. In a new journal filled in order from 1 to 6 they match the
        // sample numbers, so 2 and 3 are the readings here[1] and here[2].
        QVERIFY(journal.remove({2, 3}, &deleted));
        QVERIFY(journal.restore(deleted));
        QVERIFY(journal.remove({5}, &deleted));
        // The list held two readings after the first removal. One now shows that remove() replaces
        // what it is given and does not append to it.
        QCOMPARE(deleted.size(), 1);

        const ImportSummary summary = importFile(journal, file);
        QVERIFY2(summary.ok, qPrintable(summary.message));
        QCOMPARE(summary.added, 0);
        QCOMPARE(summary.broughtBack, 1); // reading 5, deleted here
        // Reading 1 gets both texts and reading 3 takes the longer one from the file. Reading 4
        // keeps its notes but gains the field "later", which is enough to count as merged. With
        // one brought back and one skipped, that accounts for the five readings in the file;
        // reading 6 is not in it.
        QCOMPARE(summary.merged, 3);      // 1, 3 and 4
        QCOMPARE(summary.skipped, 1);     // 2
        QVERIFY2(summary.message.contains(
                     QStringLiteral("0 added, 1 brought back, 1 skipped (already in the journal), 3 merged")),
                 qPrintable(summary.message));
        // Finds a reading by its key, which the same sample has in both journals, while ids belong
        // to one journal. It hands back the whole reading, as fields and key are checked too. One
        // not found comes back blank, so the comparisons below fail on it.
        const auto notesOf = [&](int i) {
            ReadingFilter filter;
            const QList<Reading> all = journal.list(filter).value_or(QList<Reading>());
            for (const Reading &r : all) {
                if (r.key == samples::numbered(i).key)
                    return r;
            }
            return Reading();
        };
        QCOMPARE(notesOf(1).notes, QStringLiteral("Theirs.\n\nYours."));
        QCOMPARE(notesOf(2).notes, QStringLiteral("Same text."));
        QCOMPARE(notesOf(3).notes, QStringLiteral("Ours, and more."));
        QCOMPARE(notesOf(4).notes, QStringLiteral("Short and long"));
        QCOMPARE(notesOf(4).fields.value(QStringLiteral("later")).toBool(), true);
        // Brought back with the notes the file has, which for this reading were left as the sample
        // made them.
        QCOMPARE(notesOf(5).notes, samples::numbered(5).notes);
        QCOMPARE(notesOf(6).key, samples::numbered(6).key);
        ReadingFilter merged;
        merged.search = QStringLiteral("theirs yours");
        // No single side held both words, so a match shows that the word index was brought up to
        // date with the merged text.
        QCOMPARE(journal.count(merged), std::optional<qint64>(1));
        // Again: all there already.
        const ImportSummary again = importFile(journal, file);
        // Merging settles after one pass: "Theirs.\n\nYours." already holds "Theirs.", so ours
        // stays as it is and the reading is skipped. Without this, each import of the same file
        // would make the notes longer.
        QCOMPARE(again.skipped, 5);
        QCOMPARE(again.added + again.broughtBack + again.merged, 0);
    }

    void importRefusesAnUnsoundLine_data()
    {
        const QByteArray header = exchangeHeader(QDateTime::currentDateTimeUtc(), 2);
        const QByteArray good = exchangeLine(samples::numbered(1));
        // Takes a line as the export writes it and changes a single member, so that nothing else
        // can be the reason for the refusal. An undefined value removes the member, and "base"
        // allows for a reading of another kind.
        const auto with = [&](const char *member, const QJsonValue &value, const Reading &base = samples::numbered(2)) {
            QJsonObject line = QJsonDocument::fromJson(exchangeLine(base)).object();
            if (value.isUndefined())
                line.remove(QLatin1String(member));
            else
                line.insert(QLatin1String(member), value);
            return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
        };
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<QString>("words");
        QTest::newRow("no header") << good + good << qint64(0) << "not a JSON export";
        QTest::newRow("a later version") << QByteArray("{\"format\":\"hexaloom-journal\",\"version\":2}\n") + good
                                         << qint64(1) << "of version 2";
        QTest::newRow("not JSON") << header + good + "{\"key\": \n" << qint64(3) << "not a JSON object";
        QTest::newRow("program as a text")
            << header + good + with("program", QStringLiteral("1")) << qint64(3) << "\"program\" is not";
        QTest::newRow("no key") << header + good + with("key", QJsonValue::Undefined) << qint64(3) << "has no key";
        QTest::newRow("notes as a number")
            << header + good + with("notes", 7) << qint64(3) << "\"notes\" is not a text";
        // One character past the bound, 1,000,001 against 1,000,000, so a limit that is off by one
        // would show.
        QTest::newRow("notes past their bound")
            << header + good + with("notes", QString(kNotesMaxLength + 1, QLatin1Char('n'))) << qint64(3)
            << "longer than 1,000,000 characters";
        QTest::newRow("a time that is none")
            << header + good + with("created", QStringLiteral("yesterday")) << qint64(3) << "\"created\"";
        QTest::newRow("fields as a list")
            << header + good + with("fields", QJsonArray{1}) << qint64(3) << "\"fields\" is not an object";
        QTest::newRow("tags not texts") << header + good + with("tags", QJsonArray{1, 2}) << qint64(3) << "\"tags\"";
        // A hexagram has six lines and "78787" gives five. The member is a proper object, so this
        // is refused for what it says, not for its type.
        QTest::newRow("a cast of five lines")
            << header + good +
                   with("fields", QJsonObject{{QStringLiteral("lines"), QStringLiteral("78787")}}, samples::iching())
            << qint64(3) << "could not have made";
        // But for its length the line is valid JSON, a quoted text, so the length must be what
        // stops it. The bound is 16 * 1024 * 1024 bytes.
        QTest::newRow("a line past 16 MB") << header + good + '"' + QByteArray(kExchangeMaxLineBytes + 10, 'x') + "\"\n"
                                           << qint64(3) << "longer than the 16,777,216 bytes";
    }

    void importRefusesAnUnsoundLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, line);
        QFETCH(QString, words);
        const QString path = m_dir.filePath(QStringLiteral("unsound.jsonl"));
        QVERIFY(writeFile(path, file));
        // The good line is reading 1, which this journal lacks. Had it been written before the bad
        // line was met, the count at the end would be 3; a reading already here would be skipped
        // and prove nothing.
        Journal journal(newJournal(numbered(5, 6)));
        journal.open();
        const ImportSummary summary = importFile(journal, path, {1, {}});
        QVERIFY(!summary.ok);
        QCOMPARE(summary.line, line);
        if (line > 0)
            QVERIFY2(summary.message.contains(QStringLiteral("line %1: ").arg(line)), qPrintable(summary.message));
        QVERIFY2(summary.message.contains(words), qPrintable(summary.message));
        QVERIFY2(summary.message.startsWith(QStringLiteral("Nothing was imported")), qPrintable(summary.message));
        // The good line before it was not written either.
        QCOMPARE(journal.count(), std::optional<qint64>(2));
    }

    // --- CSV ---

    void csvCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "Zoë"
                               << "Zoë";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a comma") << "a, b"
                                 << "\"a, b\"";
        // Each quote inside is doubled and the cell is then put in quotes, so the text ends in
        // three: two for the inner one and one to close.
        QTest::newRow("quotes doubled") << "say \"no\""
                                        << "\"say \"\"no\"\"\"";
        QTest::newRow("a line break") << "one\ntwo"
                                      << "\"one\ntwo\"";
        // A spreadsheet would take a cell that begins with "=" for a formula and work it out; the
        // apostrophe in front keeps it a text.
        QTest::newRow("a formula") << "=1+1"
                                   << "'=1+1";
        QTest::newRow("plus") << "+1"
                              << "'+1";
        QTest::newRow("minus") << "-2"
                               << "'-2";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("a tab first") << "\tx"
                                     << "'\tx";
        // Both rules apply: the first character calls for the apostrophe, and a carriage return
        // calls for quotes. The apostrophe goes inside the quotes, so it is still the first
        // character once the cell is read.
        QTest::newRow("a carriage return first") << "\rx"
                                                 << "\"'\rx\"";
        QTest::newRow("a formula with a comma") << "=HYPERLINK(\"a\",\"b\")"
                                                << "\"'=HYPERLINK(\"\"a\"\",\"\"b\"\")\"";
        // Only the first character decides, so ordinary text with signs further in is not altered.
        QTest::newRow("a sign inside is left") << "1-2=3"
                                               << "1-2=3";
    }

    void csvCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(csvCell(text), cell);
    }

    void csvExportIsForSpreadsheets()
    {
        Reading reading = samples::numbered(1);
        reading.name = QStringLiteral("=cmd");
        reading.notes = QStringLiteral("line one\nline \"two\"");
        Journal journal(newJournal({reading, samples::numbered(2)}));
        journal.open();
        const QString path = m_dir.filePath(QStringLiteral("readings.csv"));
        const ExchangeResult result = exportCsv(journal, {}, path);
        QVERIFY2(result.ok, qPrintable(result.message));
        // The heading row is not counted as a reading.
        QCOMPARE(result.readings, 2);
        const QByteArray bytes = contents(path);
        // The three bytes in front are the UTF-8 byte order mark, by which spreadsheets know the
        // encoding. The escape \xBF ends here because "K" is no hex digit; a first heading that
        // began with A to F would be read as part of it.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFKey,Program,Created (UTC),Name,Question,Cast by hand,Details,Notes\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(bytes.contains(",'=cmd,"));
        // Notes are the last column, so the row end follows the closing quote directly.
        QVERIFY(bytes.contains("\"line one\nline \"\"two\"\"\"\r\n"));
        // Every row end is CRLF; a bare line feed is only inside quotes.
        QCOMPARE(bytes.count("\r\n"), 3);
    }

    // --- a full disk ---

    void aFullDiskDuringExportOrImportChangesNothing()
    {
        Journal journal(newJournal(numbered(1, 40)));
        journal.open();
        const QString json = m_dir.filePath(QStringLiteral("full.jsonl"));
        const QString csv = m_dir.filePath(QStringLiteral("full.csv"));
        // Both targets hold something beforehand, so the test can tell a failed export that leaves
        // the old file alone from one that empties it first.
        QVERIFY(writeFile(json, "earlier export\n"));
        QVERIFY(writeFile(csv, "earlier export\n"));
        {
            // A limit of 100 is far less than forty readings need, so neither export can be
            // completed.
            hexaloom::test::FileSizeLimit full(100);
            const ExchangeResult jsonResult = exportJson(journal, {}, json);
            const ExchangeResult csvResult = exportCsv(journal, {}, csv);
            QVERIFY(!jsonResult.ok);
            QVERIFY(!csvResult.ok);
            QVERIFY2(jsonResult.message.contains(QStringLiteral("the disk is full. Nothing was written.")),
                     qPrintable(jsonResult.message));
        }
        QCOMPARE(contents(json), QByteArray("earlier export\n"));
        QCOMPARE(contents(csv), QByteArray("earlier export\n"));
        // An unfinished export under a hidden name beside the target would show up here.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".full*")}, QDir::Files | QDir::Hidden), QStringList());

        // With the limit gone the same export goes through and replaces the earlier text; the
        // import below reads this file.
        QVERIFY(exportJson(journal, {}, json).ok);
        Journal into(newJournal(numbered(1, 2)));
        into.open();
        const QList<Reading> before = everyReading(into);
        // Declared outside the block so that it can be checked after the limit is lifted.
        ImportSummary summary;
        {
            hexaloom::test::FileSizeLimit full(0);
            summary = importFile(into, json);
        }
        QVERIFY(!summary.ok);
        QVERIFY2(summary.message.contains(QStringLiteral("stopped")), qPrintable(summary.message));
        QVERIFY2(summary.message.contains(QStringLiteral("Importing the file again finishes it")),
                 qPrintable(summary.message));
        QVERIFY(into.isAvailable());
        // The import that was stopped left no part of itself behind: both readings are as they
        // were, and no others were added.
        QCOMPARE(differencesOf(before, everyReading(into)), QString());
        const ImportSummary again = importFile(into, json);
        QVERIFY2(again.ok, qPrintable(again.message));
        // The file has forty readings and two of them, 1 and 2, are here already, so 38 are added.
        QCOMPARE(again.added, 38);
        QCOMPARE(differencesOf(everyReading(journal), everyReading(into)), QString());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included at
// the end because a class with Q_OBJECT that is defined in a .cpp file needs its generated code in
// the same file.
QTEST_GUILESS_MAIN(TestJournalExchange)
#include "tst_journalexchange.moc"
