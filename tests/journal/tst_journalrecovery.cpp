// A journal file that is damaged, foreign, newer, unreachable, or left by a process
// killed while saving: the file is kept, and the readings go on.
#include "Journal.h"
#include "JournalSamples.h"
#include "JournalSchema.h"
#include "TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <latch>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace hexaloom::journal;
namespace samples = journalsamples;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(20261216);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// Runs statements on a plain connection of the test's own.
QStringList runSql(const QString &path, const QStringList &statements)
{
    QStringList results;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("recovery-raw"));
        db.setDatabaseName(path);
        db.open();
        for (const QString &sql : statements) {
            QSqlQuery query(db);
            if (!query.exec(sql)) {
                results << QStringLiteral("error: ") + query.lastError().text();
                continue;
            }
            QStringList rows;
            while (query.next())
                rows << query.value(0).toString();
            results << rows.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("recovery-raw"));
    return results;
}

// A real journal with some readings, closed, so that its file holds everything.
void makeJournal(const QString &path, int readings)
{
    Journal journal(path);
    journal.open();
    for (int i = 0; i < readings; ++i)
        journal.save(samples::numbered(i));
}

bool canWriteIn(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    const bool can = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return can;
}

// A journal that works: a reading goes in and comes out again.
void checkWorks(Journal &journal)
{
    QVERIFY(journal.isAvailable());
    const std::optional<qint64> id = journal.save(samples::tarot());
    QVERIFY2(id, qPrintable(journal.lastError()));
    const std::optional<Reading> back = journal.reading(*id);
    QVERIFY(back);
    QCOMPARE(hexaloom::tarot::readingCards(*back).size(), 3);
    ReadingFilter filter;
    filter.search = QStringLiteral("Magician");
    QCOMPARE(journal.count(filter), std::optional<qint64>(1));
}

} // namespace

class TestJournalRecovery : public QObject {
    Q_OBJECT

private:
    QString writerPath() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/journal_writer"); }

private slots:
    void initTestCase() { samples::registerProgramKinds(); }

    void aFileThatIsNoJournalIsKeptAsideAndANewOneStarted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<JournalStatus>("status");
        QTest::newRow("random bytes") << "random" << JournalStatus::Damaged;
        QTest::newRow("a truncated copy of a real journal") << "truncated" << JournalStatus::Damaged;
        QTest::newRow("a zero-length file") << "empty" << JournalStatus::Damaged;
        QTest::newRow("an SQLite file of another program") << "foreign" << JournalStatus::Damaged;
        QTest::newRow("a journal of a newer version") << "newer" << JournalStatus::TooNew;
    }

    void aFileThatIsNoJournalIsKeptAsideAndANewOneStarted()
    {
        QFETCH(QString, kind);
        QFETCH(JournalStatus, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));

        if (kind == QLatin1String("random")) {
            QVERIFY(write(path, randomBytes(64 * 1024)));
        } else if (kind == QLatin1String("truncated")) {
            const QString real = dir.filePath(QStringLiteral("real.sqlite"));
            makeJournal(real, 200);
            const QByteArray whole = contents(real);
            QVERIFY(whole.size() > 64 * 1024);
            QVERIFY(write(path, whole.left(whole.size() / 2)));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(write(path, QByteArray()));
        } else if (kind == QLatin1String("foreign")) {
            QCOMPARE(runSql(path, {QStringLiteral("CREATE TABLE addresses (name TEXT, street TEXT)"),
                                   QStringLiteral("INSERT INTO addresses VALUES ('Ann', 'Mill Lane')")}),
                     (QStringList{QString(), QString()}));
        } else if (kind == QLatin1String("newer")) {
            makeJournal(path, 3);
            runSql(path, {QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion() + 1)});
        }
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal"))); // the file alone holds what it holds
        const QByteArray before = contents(path);

        Journal journal(path);
        const OpenResult result = journal.open();
        QCOMPARE(result.status, status);
        QCOMPARE(journal.status().status, status);
        const QString expectedPrefix =
            path + (status == JournalStatus::TooNew ? QStringLiteral(".newer-") : QStringLiteral(".damaged-"));
        QVERIFY2(result.setAsidePath.startsWith(expectedPrefix), qPrintable(result.setAsidePath));
        QVERIFY2(result.message.contains(path) && result.message.contains(result.setAsidePath),
                 qPrintable(result.message));
        QCOMPARE(contents(result.setAsidePath), before); // kept byte for byte
        checkWorks(journal);

        // What was started in its place is a sound journal from now on.
        journal.close();
        Journal again(path);
        QCOMPARE(again.open().status, JournalStatus::Opened);
        QCOMPARE(again.count(), std::optional<qint64>(1));
    }

    // Opening reads the header and the list of tables only; every page is read
    // by the check, which runs in steps after opening when it is due: after a
    // session that did not close the file, or a day after the last check.
    void aDamagedPageIsFoundByTheCheckWhenItIsDue_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("due");
        QTest::newRow("the last session did not close the file")
            << "UPDATE journal_state SET value = 'open' WHERE name = 'session'" << true;
        QTest::newRow("the last check two days ago")
            << "UPDATE journal_state SET value = strftime('%Y-%m-%dT%H:%M:%SZ', 'now', '-2 days') "
               "WHERE name = 'checked'"
            << true;
        QTest::newRow("never checked") << "DELETE FROM journal_state WHERE name = 'checked'" << true;
        QTest::newRow("a check in the future: the clock was put back")
            << "UPDATE journal_state SET value = '2999-01-01T00:00:00Z' WHERE name = 'checked'" << true;
        QTest::newRow("closed by its session and checked today: nothing to do") << QString() << false;
    }

    void aDamagedPageIsFoundByTheCheckWhenItIsDue()
    {
        QFETCH(QString, state);
        QFETCH(bool, due);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        makeJournal(path, 300);
        if (!state.isEmpty())
            QCOMPARE(runSql(path, {state}), QStringList{QString()});
        // The page of the readings' table that holds the highest ids: the header,
        // the list of tables and the journal's notes stay good.
        const QStringList pages =
            runSql(path, {QStringLiteral("SELECT max(pageno) FROM dbstat WHERE name = 'readings'")});
        const int page = pages.first().toInt();
        QVERIFY2(page > 2, qPrintable(pages.first()));
        QByteArray whole = contents(path);
        whole.replace((page - 1) * 4096, 4096, randomBytes(4096));
        QVERIFY(write(path, whole));
        const QByteArray before = contents(path);

        Journal journal(path);
        QList<OpenResult> problems;
        journal.setProblemHandler([&problems](const OpenResult &result) { problems << result; });
        QCOMPARE(journal.open().status, JournalStatus::Opened);
        QCOMPARE(journal.checkDue(), due);
        int steps = 0;
        while (journal.checkStep())
            ++steps;
        QVERIFY(!journal.checkDue());
        if (!due) {
            QCOMPARE(steps, 0);
            QVERIFY(problems.isEmpty());
            QCOMPARE(journal.status().status, JournalStatus::Opened);
            return;
        }
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().status, JournalStatus::Damaged);
        // Kept with its damage: this session's own notes may have gone into it since.
        QCOMPARE(contents(problems.first().setAsidePath).mid((page - 1) * 4096, 4096),
                 before.mid((page - 1) * 4096, 4096));
        checkWorks(journal);
    }

    // The check of a sound journal passes, a table with its indexes a step (the
    // readings, the word index's five, the journal's notes, the keys of deleted
    // readings), so that no step reads the whole file; it is not due again on the
    // next opening.
    void aSoundJournalPassesItsCheck()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        makeJournal(path, 50);
        runSql(path, {QStringLiteral("UPDATE journal_state SET value = 'open' WHERE name = 'session'")});
        {
            Journal journal(path);
            QCOMPARE(journal.open().status, JournalStatus::Opened);
            QVERIFY(journal.checkDue());
            int steps = 1;
            while (journal.checkStep())
                ++steps;
            QCOMPARE(steps, 8);
            QCOMPARE(journal.status().status, JournalStatus::Opened);
            QCOMPARE(journal.count(), std::optional<qint64>(50));
        }
        Journal again(path);
        QCOMPARE(again.open().status, JournalStatus::Opened);
        QVERIFY(!again.checkDue());
    }

    // The check's "once a day" is reckoned by the clock the journal is given
    // (the suite gives it the services' clock): later the same day it is not
    // due, a day later it is, and so it is when the clock has gone back.
    void theDailyCheckFollowsTheGivenClock_data()
    {
        QTest::addColumn<int>("hoursLater");
        QTest::addColumn<bool>("due");
        QTest::newRow("two hours later") << 2 << false;
        QTest::newRow("a day and an hour later") << 25 << true;
        QTest::newRow("the clock gone back a day") << -24 << true;
    }

    void theDailyCheckFollowsTheGivenClock()
    {
        QFETCH(int, hoursLater);
        QFETCH(bool, due);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        makeJournal(path, 5);
        // Years away from the machine's own clock, so that only the given one can decide.
        QDateTime clock(QDate(2031, 6, 1), QTime(12, 0), Qt::UTC);
        {
            Journal journal(path);
            journal.file().setClock([&clock] { return clock; });
            QCOMPARE(journal.open().status, JournalStatus::Opened);
            if (journal.checkDue()) {
                while (journal.checkStep()) {
                }
            }
        }
        clock = clock.addSecs(qint64{hoursLater} * 3600);
        Journal again(path);
        again.file().setClock([&clock] { return clock; });
        QCOMPARE(again.open().status, JournalStatus::Opened);
        QCOMPARE(again.checkDue(), due);
    }

    void aFolderAtThePathIsKeptAsideWithItsFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));
        QVERIFY(write(path + QStringLiteral("/inner/keep.txt"), "mine"));

        Journal journal(path);
        const OpenResult result = journal.open();
        QCOMPARE(result.status, JournalStatus::Damaged);
        QCOMPARE(contents(result.setAsidePath + QStringLiteral("/inner/keep.txt")), QByteArray("mine"));
        checkWorks(journal);
    }

    void theLogAndItsIndexGoAsideWithTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        QVERIFY(write(path, randomBytes(8192)));
        QVERIFY(write(path + QStringLiteral("-wal"), "the log of the damaged file"));
        QVERIFY(write(path + QStringLiteral("-shm"), "its index"));

        Journal journal(path);
        const OpenResult result = journal.open();
        QCOMPARE(result.status, JournalStatus::Damaged);
        QCOMPARE(contents(result.setAsidePath + QStringLiteral("-wal")), QByteArray("the log of the damaged file"));
        QCOMPARE(contents(result.setAsidePath + QStringLiteral("-shm")), QByteArray("its index"));
        checkWorks(journal);
    }

    void aLogWithoutItsFileIsKeptAndNotReadIntoANewJournal_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("a write-ahead log") << "-wal";
        // SQLite would write the pages of another file into a new journal of that name.
        QTest::newRow("a rollback journal of a change cut off") << "-journal";
    }

    void aLogWithoutItsFileIsKeptAndNotReadIntoANewJournal()
    {
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        QByteArray log = "a log whose file was moved away";
        if (suffix == QLatin1String("-journal")) {
            // The rollback journal of a change under way in another file, as a
            // process killed in it would leave it.
            const QString other = dir.filePath(QStringLiteral("other.sqlite"));
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                db.setDatabaseName(other);
                QVERIFY(db.open());
                QSqlQuery query(db);
                for (const char *sql : {"CREATE TABLE t (x)",
                                        "INSERT INTO t SELECT randomblob(3000) FROM (WITH RECURSIVE n(k) AS "
                                        "(SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 50) SELECT k FROM n)",
                                        "PRAGMA cache_size = 1", "BEGIN", "UPDATE t SET x = randomblob(3000)"})
                    QVERIFY2(query.exec(QLatin1String(sql)), qPrintable(query.lastError().text()));
                log = contents(other + suffix);
                QVERIFY(log.size() > 4096);
                query.exec(QStringLiteral("ROLLBACK"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        }
        QVERIFY(write(path + suffix, log));

        Journal journal(path);
        QCOMPARE(journal.open().status, JournalStatus::Created);
        const QStringList orphans =
            QDir(dir.path())
                .entryList({QStringLiteral("journal.sqlite") + suffix + QStringLiteral(".orphan-*")}, QDir::Files);
        QCOMPARE(orphans.size(), 1);
        QCOMPARE(contents(dir.filePath(orphans.first())), log);
        checkWorks(journal);
        journal.close();
        QCOMPARE(runSql(path, {QStringLiteral("PRAGMA integrity_check")}), QStringList{QStringLiteral("ok")});
    }

    void aFileAlreadyPutAsideIsNeverOverwritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        // Names taken for the next few seconds, so the new one must find another.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int s = 0; s < 3; ++s) {
            taken << path + QStringLiteral(".damaged-") + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
            QVERIFY(write(taken.last(), "put aside earlier"));
        }
        QVERIFY(write(path, randomBytes(4096)));

        Journal journal(path);
        const OpenResult result = journal.open();
        QCOMPARE(result.status, JournalStatus::Damaged);
        QVERIFY(!taken.contains(result.setAsidePath));
        QCOMPARE(contents(result.setAsidePath), randomBytes(4096));
        for (const QString &earlier : taken)
            QCOMPARE(contents(earlier), QByteArray("put aside earlier"));
    }

    // Two copies that start at the same moment on one home folder (shared by two
    // machines, whose single-instance locks are each their own) both find no
    // journal and make one. They used to build it under the same temporary name
    // and remove each other's; now one journal comes into place, the other copy
    // opens it, and both keep their readings.
    void twoCopiesMakingTheJournalAtOnceShareIt()
    {
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
        QStringList failures;
        for (int trial = 0; trial < 60; ++trial) {
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("data/journal.sqlite"));
            std::latch ready(2);
            QString outcome[2];
            auto copy = [&](int which) {
                Journal journal(path);
                ready.arrive_and_wait();
                const OpenResult opened = journal.open();
                const std::optional<qint64> id = journal.save(samples::numbered(which));
                if (opened.status == JournalStatus::Unavailable || !id)
                    outcome[which] =
                        QStringLiteral("copy %1: %2 %3").arg(which).arg(opened.message, journal.lastError());
            };
            std::thread first(copy, 0);
            std::thread second(copy, 1);
            first.join();
            second.join();
            for (const QString &failed : outcome) {
                if (!failed.isEmpty())
                    failures << QStringLiteral("trial %1, %2").arg(trial).arg(failed);
            }
            Journal after(path);
            const OpenResult opened = after.open();
            const qint64 readings = after.count().value_or(-1);
            // Both readings in the one journal, and no temporary file left behind.
            const QStringList left = QDir(folder.filePath(QStringLiteral("data")))
                                         .entryList(QDir::Files | QDir::Hidden)
                                         .filter(QStringLiteral(".new"));
            if (opened.status != JournalStatus::Opened || readings != 2 || !left.isEmpty())
                failures << QStringLiteral("trial %1: the journal holds %2 readings, and %3 is left")
                                .arg(trial)
                                .arg(readings)
                                .arg(left.join(QLatin1Char(' ')));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void aFailedSaveTellsItsFirstError_data()
    {
        QTest::addColumn<bool>("pageLimit");
        QTest::addColumn<QString>("reason");
        // SQLite's own limit on the file's pages says what a full disk says.
        QTest::newRow("the disk is full") << true << "the disk is full";
        // A disk that takes no byte more fails the commit; SQLite then ends the
        // transaction itself, and the rollback that follows finds none.
        QTest::newRow("a write refused at the commit") << false << "the disk could not be read or written";
    }

    // A save that fails used to report the rollback's complaint ("cannot
    // rollback - no transaction is active") in place of what went wrong.
    void aFailedSaveTellsItsFirstError()
    {
        QFETCH(bool, pageLimit);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        Journal journal(folder.filePath(QStringLiteral("journal.sqlite")));
        QCOMPARE(journal.open().status, JournalStatus::Created);
        QVERIFY(journal.save(samples::numbered(1)));
        Reading large = samples::numbered(2);
        large.notes = QString(512 * 1024, QLatin1Char('n'));
        std::optional<qint64> id;
        if (pageLimit) {
            // The journal's own connection may not grow the file by a page.
            const QStringList connections = QSqlDatabase::connectionNames();
            QCOMPARE(connections.size(), 1);
            QSqlQuery limit(QSqlDatabase::database(connections.first()));
            QVERIFY(limit.exec(QStringLiteral("PRAGMA page_count")) && limit.next());
            const int pages = limit.value(0).toInt();
            QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
            limit.finish();
            id = journal.save(large);
        } else {
            hexaloom::test::FileSizeLimit full(0);
            id = journal.save(large);
        }
        QVERIFY(!id);
        QCOMPARE(journal.lastError(), reason);
        QVERIFY(journal.isAvailable());
        QCOMPARE(journal.count(), std::optional<qint64>(1));
    }

    void onlyItsOwnerCanReadTheJournal_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("a new journal") << "new";
        QTest::newRow("a journal readable by all") << "open to all";
        QTest::newRow("a damaged file readable by all") << "damaged";
    }

    // The journal holds names, questions and notes: its folder is its owner's
    // alone (0700) and so are its files (0600), the log, its index and the
    // copies set aside too, whatever the process's mask, and a journal left
    // readable by an earlier version is made private when it opens.
    void onlyItsOwnerCanReadTheJournal()
    {
        QFETCH(QString, start);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("share/TW Hexaloom"));
        const QString path = folder + QStringLiteral("/journal.sqlite");
        const mode_t mask = ::umask(022);
        if (start != QLatin1String("new")) {
            QVERIFY(QDir().mkpath(folder));
            if (start == QLatin1String("damaged")) {
                QVERIFY(write(path, randomBytes(8192)));
            } else {
                makeJournal(path, 3);
                // The log and its index as a running copy leaves them, and a copy put aside earlier.
                QVERIFY(write(path + QStringLiteral("-wal"), QByteArray()));
                QVERIFY(write(path + QStringLiteral("-shm"), QByteArray()));
                QVERIFY(write(path + QStringLiteral(".damaged-20250101-120000"), randomBytes(4096)));
            }
            for (const QString &file : QDir(folder).entryList(QDir::Files))
                QVERIFY(QFile::setPermissions(folder + QLatin1Char('/') + file, QFile::ReadOwner | QFile::WriteOwner |
                                                                                    QFile::ReadGroup |
                                                                                    QFile::ReadOther));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        }
        {
            Journal journal(path);
            journal.open();
            QVERIFY(journal.save(samples::numerology())); // the log and its index are in use now
            ::umask(mask);
            QStringList open;
            for (const QString &file : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                const QString full = folder + QLatin1Char('/') + file;
                struct stat info;
                QVERIFY(::stat(QFile::encodeName(full).constData(), &info) == 0);
                if ((info.st_mode & 0777) != 0600)
                    open << QStringLiteral("%1 %2").arg(file).arg(info.st_mode & 0777, 0, 8);
            }
            QVERIFY2(open.isEmpty(), qPrintable(open.join(QStringLiteral(", "))));
            QVERIFY(QFileInfo::exists(path + QStringLiteral("-wal")));
            QVERIFY(QFileInfo::exists(path + QStringLiteral("-shm")));
            if (start != QLatin1String("new"))
                QVERIFY(QDir(folder).entryList(QDir::Files).size() >= 4);
        }
        // The folder made for it, and the one above that it had to make too.
        for (const QString &made : {folder, root.filePath(QStringLiteral("share"))}) {
            struct stat info;
            QVERIFY(::stat(QFile::encodeName(made).constData(), &info) == 0);
            if (made == folder || start == QLatin1String("new"))
                QCOMPARE(info.st_mode & 0777, mode_t(0700));
        }
    }

    void aMissingFolderIsMade()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("not/there/yet/journal.sqlite"));
        Journal journal(path);
        QCOMPARE(journal.open().status, JournalStatus::Created);
        checkWorks(journal);
    }

    void anUnreachablePlaceLeavesAJournalThatFailsHarmlessly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file where the folder should be") << "file-as-folder";
        QTest::newRow("a read-only folder") << "read-only";
        QTest::newRow("a damaged file in a read-only folder") << "damaged-read-only";
        QTest::newRow("a journal the user may only read") << "read-only-file";
    }

    void anUnreachablePlaceLeavesAJournalThatFailsHarmlessly()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path;
        QByteArray damaged; // a file that must be left as it is
        if (kind == QLatin1String("file-as-folder")) {
            QVERIFY(write(dir.filePath(QStringLiteral("notes.txt")), "a file"));
            path = dir.filePath(QStringLiteral("notes.txt/journal.sqlite"));
        } else {
            const QString folder = dir.filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkpath(folder));
            path = folder + QStringLiteral("/journal.sqlite");
            if (kind == QLatin1String("damaged-read-only")) {
                damaged = randomBytes(4096);
                QVERIFY(write(path, damaged));
            }
            if (kind == QLatin1String("read-only-file")) {
                makeJournal(path, 2);
                damaged = contents(path);
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            } else {
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            }
            QFile file(path);
            if (kind == QLatin1String("read-only-file") ? file.open(QIODevice::ReadWrite) : canWriteIn(folder)) {
                file.close();
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                QSKIP("this user writes where permissions say no (running as root)");
            }
        }

        Journal journal(path);
        const OpenResult result = journal.open();
        QCOMPARE(result.status, JournalStatus::Unavailable);
        QVERIFY2(result.message.contains(path), qPrintable(result.message));
        QVERIFY(!journal.isAvailable());
        QVERIFY(!journal.save(samples::iching()));
        QVERIFY(!journal.list());
        QVERIFY(!journal.reading(1));
        QVERIFY(!journal.count());
        QVERIFY(!journal.setNotes(1, QStringLiteral("notes")));
        QVERIFY(!journal.remove(1));
        QCOMPARE(journal.open().status, JournalStatus::Unavailable); // and again
        if (damaged.isEmpty())
            QVERIFY(!QFileInfo::exists(path));
        else
            QCOMPARE(contents(path), damaged); // left where it was, as it was

        QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void aDamagedWordIndexIsMadeAgainFromTheReadings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        makeJournal(path, 8);
        // The index's structure record overwritten: the tables are sound, the index is
        // not, and SQLite cannot even drop it.
        runSql(path, {QStringLiteral("UPDATE readings_fts_data SET block = X'FFFFFFFFFFFFFFFF' WHERE id = 10")});
        const QStringList broken = runSql(path, {QStringLiteral("SELECT count(*) FROM readings_fts "
                                                                "WHERE readings_fts MATCH 'lisbon'")});
        QVERIFY2(broken.first().startsWith(QLatin1String("error")), qPrintable(broken.first()));

        Journal journal(path);
        QCOMPARE(journal.open().status, JournalStatus::Opened); // quick_check does not read the index's records
        const std::optional<QList<Reading>> before = journal.list();
        QVERIFY(before && before->size() == 8);
        QList<OpenResult> problems;
        journal.setProblemHandler([&problems](const OpenResult &result) { problems << result; });

        ReadingFilter filter;
        filter.search = QStringLiteral("Lisbon");
        QCOMPARE(journal.count(filter), std::optional<qint64>(2)); // readings 0 and 4 are I Ching
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().status, JournalStatus::Repaired);
        QVERIFY2(problems.first().message.contains(problems.first().setAsidePath),
                 qPrintable(problems.first().message));
        QVERIFY(QFileInfo(problems.first().setAsidePath).isFile());
        // Every reading carried over whole, under its own id.
        const std::optional<QList<Reading>> after = journal.list();
        QVERIFY(after);
        QCOMPARE(after->size(), before->size());
        for (qsizetype i = 0; i < before->size(); ++i)
            QVERIFY2(samples::differences(before->at(i), after->at(i)).isEmpty(),
                     qPrintable(samples::differences(before->at(i), after->at(i))));
    }

    void damageFoundInUseSetsTheFileAsideAndTheSaveGoesOn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        makeJournal(path, 8);
        Journal journal(path);
        QCOMPARE(journal.open().status, JournalStatus::Opened);
        QList<OpenResult> problems;
        journal.setProblemHandler([&problems](const OpenResult &result) { problems << result; });

        // While it is open, the readings table is pointed at the pages of an index,
        // as a damaged disk might leave it.
        const QStringList done =
            runSql(path, {QStringLiteral("PRAGMA writable_schema = ON"),
                          QStringLiteral("UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master "
                                         "WHERE name = 'readings_by_time') WHERE name = 'readings'"),
                          QStringLiteral("PRAGMA schema_version = 1000")});
        QVERIFY2(!done.join(QString()).contains(QLatin1String("error")), qPrintable(done.join(QLatin1Char('\n'))));

        const std::optional<qint64> id = journal.save(samples::astrology());
        QVERIFY2(id, qPrintable(journal.lastError()));
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().status, JournalStatus::Damaged);
        QCOMPARE(journal.status().status, JournalStatus::Damaged);
        QVERIFY(QFileInfo(problems.first().setAsidePath).isFile());
        // The reading went into the new journal, which holds it alone.
        QCOMPARE(journal.count(), std::optional<qint64>(1));
        QCOMPARE(journal.reading(*id)->key, samples::astrology().key);
    }

    void aWriterKilledInTheMiddleOfSavesLosesNothingItReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        QHash<qint64, int> reported; // id to the number of the reading saved under it
        int next = 0;
        const int rounds = 3;
        for (int round = 0; round < rounds; ++round) {
            QProcess writer;
            writer.start(writerPath(), {path, QString::number(next)});
            QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
            QByteArray output;
            int lines = 0;
            QElapsedTimer timer;
            timer.start();
            // Some hundreds of commits, then SIGKILL wherever the writer happens to be.
            while (lines < 300 + 100 * round && timer.elapsed() < 60000) {
                writer.waitForReadyRead(1000);
                output += writer.readAllStandardOutput();
                lines = int(output.count('\n'));
            }
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            output += writer.readAllStandardOutput();

            const QList<QByteArray> all = output.split('\n');
            // The last piece is empty or a line cut off by the kill.
            const QList<QByteArray> whole = all.mid(0, all.size() - 1);
            QVERIFY(!whole.isEmpty());
            // The file the earlier writer was killed on opens as a sound journal.
            QCOMPARE(whole.first(), round == 0 ? QByteArray("open 2") : QByteArray("open 1"));
            for (const QByteArray &line : whole.mid(1)) {
                const QList<QByteArray> parts = line.split(' ');
                QCOMPARE(parts.size(), 2);
                reported.insert(parts.at(1).toLongLong(), parts.at(0).toInt());
                next = parts.at(0).toInt() + 1;
            }
            QVERIFY(whole.size() >= 300);
            // A reading saved but not yet reported may be there; its number is not used again.
            next += 1;
        }

        QCOMPARE(runSql(path, {QStringLiteral("PRAGMA integrity_check")}), QStringList{QStringLiteral("ok")});
        Journal journal(path);
        QCOMPARE(journal.open().status, JournalStatus::Opened);
        const std::optional<qint64> count = journal.count();
        QVERIFY(count);
        QVERIFY2(*count >= reported.size() && *count <= reported.size() + rounds,
                 qPrintable(QStringLiteral("%1 stored, %2 reported").arg(*count).arg(reported.size())));
        for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
            Reading expected = samples::numbered(it.value());
            expected.id = it.key();
            const std::optional<Reading> stored = journal.reading(it.key());
            QVERIFY2(stored, qPrintable(QStringLiteral("reading %1 is missing").arg(it.value())));
            const QString diff = samples::differences(expected, *stored);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("reading %1: %2").arg(it.value()).arg(diff)));
        }
        // The word index holds every stored reading and nothing else.
        ReadingFilter filter;
        filter.search = QStringLiteral("run");
        QCOMPARE(journal.count(filter), count);
        QCOMPARE(runSql(path, {QStringLiteral("SELECT count(*) FROM readings_fts")}),
                 QStringList{QString::number(*count)});
    }
};

QTEST_GUILESS_MAIN(TestJournalRecovery)
#include "tst_journalrecovery.moc"
