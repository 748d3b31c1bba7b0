// A journal of the first version, large, brought up to this version when it is
// opened: the process killed at many moments of that, or the disk filling up
// during it, and the next start opens the journal with every reading and note,
// and saves into it.
#include "Journal.h"
#include "JournalSamples.h"
#include "JournalSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace hexaloom::journal;
namespace samples = journalsamples;

namespace {

// The fixture's eight readings, and this many copies of them after them.
constexpr int kCopies = 2500;
constexpr int kReadings = 8 * (kCopies + 1);

const QString kOldNotes4 = QStringLiteral("Asked again in spring.\nZoë says: the well was dry.");

// Reading `id` of the large journal: copy (id - 1) / 8 of the fixture's reading
// (id - 1) % 8 + 1, copy 0 being the fixture's own.
Reading expectedReading(qint64 id)
{
    const int number = int((id - 1) % 8) + 1;
    const int copy = int((id - 1) / 8);
    Reading expected = samples::numbered(number);
    if (number == 4)
        expected.notes = kOldNotes4;
    if (number == 7)
        expected.notes.clear();
    if (copy > 0) {
        expected.key += QStringLiteral("-%1").arg(copy);
        if (!expected.notes.isEmpty())
            expected.notes += QStringLiteral(" (copy %1)").arg(copy);
    }
    expected.id = id;
    return expected;
}

// Runs statements on a plain connection of the test's own; the first error, or empty.
QString runSql(const QString &path, const QStringList &statements, QList<QStringList> *rows = nullptr)
{
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("migration-raw"));
        db.setDatabaseName(path);
        if (!db.open())
            error = db.lastError().text();
        for (const QString &sql : statements) {
            if (!error.isEmpty())
                break;
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(sql)) {
                error = sql.left(40) + QStringLiteral(": ") + query.lastError().text();
                break;
            }
            while (rows && query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row << query.value(i).toString();
                rows->append(row);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("migration-raw"));
    return error;
}

// The first version's journal of the fixture, with kCopies copies of its readings
// (their cards, result lines and index rows) as that version kept them.
QString makeLargeOldJournal(const QString &path)
{
    if (!QFile::copy(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/schema1.sqlite"), path))
        return QStringLiteral("the fixture cannot be copied");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QString copies = QStringLiteral("WITH RECURSIVE copies(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM copies "
                                          "WHERE k < %1) ")
                               .arg(kCopies);
    return runSql(
        path,
        {QStringLiteral("BEGIN"),
         copies + QStringLiteral(
                      "INSERT INTO readings SELECT k * 8 + id, reading_key || '-' || k, program, created_utc, name, "
                      "question, lines, cast_by_hand, first_number, first_title, second_number, second_title, "
                      "birth_year, birth_month, birth_day, base_number, first_name, middle_name, last_name, "
                      "CASE WHEN notes = '' THEN '' ELSE notes || ' (copy ' || k || ')' END "
                      "FROM readings, copies WHERE id <= 8"),
         copies + QStringLiteral("INSERT INTO reading_cards SELECT k * 8 + reading_id, position, card_index, "
                                 "card_name FROM reading_cards, copies WHERE reading_id <= 8"),
         copies + QStringLiteral("INSERT INTO reading_results SELECT k * 8 + reading_id, position, line "
                                 "FROM reading_results, copies WHERE reading_id <= 8"),
         copies + QStringLiteral("INSERT INTO readings_fts (rowid, names, question, hexagrams, cards, results, "
                                 "notes) SELECT k * 8 + rowid, names, question, hexagrams, cards, results, notes "
                                 "FROM readings_fts, copies WHERE rowid <= 8"),
         QStringLiteral("COMMIT")});
}

void removeJournalFiles(const QString &path)
{
    for (const QString &suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

// What the helper's run read and wrote so far, in bytes; -1 when it cannot be read.
qint64 bytesOf(qint64 pid)
{
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: ") || line.startsWith("wchar: "))
            total += line.mid(7).toLongLong();
    }
    return total;
}

// Opens the journal as the next start does, and says what is wrong with it:
// a reading or note missing or changed, a search that misses, a save that
// fails. Empty when it is whole.
QString problemsOpening(const QString &path)
{
    QStringList problems;
    {
        Journal journal(path);
        const OpenResult opened = journal.open();
        if (opened.status != JournalStatus::Opened)
            return QStringLiteral("opened as %1: %2").arg(int(opened.status)).arg(opened.message);
        if (journal.count() != std::optional<qint64>(kReadings))
            problems << QStringLiteral("%1 readings").arg(journal.count().value_or(-1));
        // Every field of readings from all over the journal, and all notes below.
        for (qint64 id = 1; id <= kReadings; id += 997) {
            const std::optional<Reading> stored = journal.reading(id);
            const QString diff =
                stored ? samples::differences(expectedReading(id), *stored) : QStringLiteral("missing");
            if (!diff.isEmpty())
                problems << QStringLiteral("reading %1: %2").arg(id).arg(diff);
        }
        ReadingFilter dry;
        dry.search = QStringLiteral("dry");
        if (journal.count(dry) != std::optional<qint64>(kCopies + 1))
            problems << QStringLiteral("\"dry\" finds %1").arg(journal.count(dry).value_or(-1));
        if (!journal.save(samples::numbered(9)))
            problems << QStringLiteral("a save failed: ") + journal.lastError();
    }
    QList<QStringList> rows;
    const QString error =
        runSql(path, {QStringLiteral("SELECT id, reading_key, notes FROM readings ORDER BY id")}, &rows);
    if (!error.isEmpty())
        return error;
    int wrong = 0;
    for (qint64 id = 1; id <= kReadings; ++id) {
        const Reading expected = expectedReading(id);
        if (rows.size() < id || rows.at(id - 1) != QStringList{QString::number(id), expected.key, expected.notes}) {
            if (++wrong <= 3)
                problems << QStringLiteral("row %1: %2").arg(id).arg(rows.value(id - 1).join(QLatin1Char('|')));
        }
    }
    if (wrong > 3)
        problems << QStringLiteral("%1 rows wrong").arg(wrong);
    if (rows.size() != kReadings + 1 || rows.constLast().value(1) != QLatin1String("run-9"))
        problems << QStringLiteral("%1 rows").arg(rows.size());
    return problems.join(QStringLiteral("; "));
}

} // namespace

class TestJournalMigrationKill : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_old;           // the large journal of the first version, never opened by the journal
    qint64 m_bytes = 0;      // what opening it reads and writes, whole
    qint64 m_grownBytes = 0; // how much larger it is after opening

    QString openerPath() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/journal_opener"); }

    // A copy of the old journal to open, with nothing beside it.
    QString freshCopy(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        removeJournalFiles(path);
        return QFile::copy(m_old, path) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        samples::registerProgramKinds();
        QVERIFY(m_dir.isValid());
        m_old = m_dir.filePath(QStringLiteral("old.sqlite"));
        const QString made = makeLargeOldJournal(m_old);
        QVERIFY2(made.isEmpty(), qPrintable(made));

        // One opening to the end: how much it reads and writes, and that a
        // journal opened whole passes every check below.
        const QString path = freshCopy(QStringLiteral("whole.sqlite"));
        QProcess opener;
        opener.start(openerPath(), {path});
        QVERIFY2(opener.waitForFinished(60000), qPrintable(opener.errorString()));
        const QList<QByteArray> words = opener.readAllStandardOutput().split('\n').value(0).split(' ');
        QCOMPARE(words.size(), 3);
        QCOMPARE(words.at(1), QByteArray::number(int(JournalStatus::Opened)));
        m_bytes = words.at(2).toLongLong();
        QVERIFY(m_bytes > QFileInfo(m_old).size());
        m_grownBytes = QFileInfo(path).size() - QFileInfo(m_old).size();
        const QString problems = problemsOpening(path);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        removeJournalFiles(path);
    }

    // The kills come after a share of the opening's reads and writes each, the
    // same in every run, from its first steps (in the rollback journal) to the
    // word index made again (in the write-ahead log).
    void aKillAtAnyMomentOfTheMigrationLosesNothing()
    {
        constexpr int kPoints = 30;
        QStringList failures;
        int leftJournal = 0;
        int leftLog = 0;
        int endedFirst = 0;
        for (int point = 1; point <= kPoints; ++point) {
            const QString path = freshCopy(QStringLiteral("killed.sqlite"));
            QVERIFY(!path.isEmpty());
            const qint64 at = m_bytes * point / (kPoints + 1);
            QProcess opener;
            opener.start(openerPath(), {path});
            QVERIFY2(opener.waitForStarted(10000), qPrintable(opener.errorString()));
            const qint64 pid = opener.processId();
            while (opener.state() == QProcess::Running) {
                if (bytesOf(pid) >= at) {
                    ::kill(pid_t(pid), SIGKILL);
                    break;
                }
                opener.waitForFinished(0);
                ::usleep(200);
            }
            QVERIFY(opener.state() == QProcess::NotRunning || opener.waitForFinished(10000));
            if (opener.readAllStandardOutput().startsWith("open "))
                ++endedFirst;
            leftJournal += QFileInfo::exists(path + QStringLiteral("-journal")) ? 1 : 0;
            leftLog += QFileInfo::exists(path + QStringLiteral("-wal")) ? 1 : 0;

            const QString problems = problemsOpening(path);
            if (!problems.isEmpty())
                failures << QStringLiteral("killed after %1 of %2 bytes: %3").arg(at).arg(m_bytes).arg(problems);
            removeJournalFiles(path);
        }
        qInfo("%d kills: %d left a rollback journal, %d a write-ahead log, %d came after the end", kPoints, leftJournal,
              leftLog, endedFirst);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // The kills fell in both parts of the opening.
        QVERIFY(leftJournal > 0);
        QVERIFY(leftLog > 0);
        QVERIFY(endedFirst < kPoints / 4);
    }

    void aFullDiskDuringTheMigrationLosesNothing_data()
    {
        // How much the file may grow, in thousandths of what the opening grows it by.
        QTest::addColumn<int>("room");
        QTest::newRow("not a byte") << 0;
        QTest::newRow("a tenth of what it needs") << 100;
        QTest::newRow("half") << 500;
        QTest::newRow("nearly all") << 950;
    }

    void aFullDiskDuringTheMigrationLosesNothing()
    {
        QFETCH(int, room);
        const QString path = freshCopy(QStringLiteral("full.sqlite"));
        QVERIFY(!path.isEmpty());
        const qint64 limit = QFileInfo(m_old).size() + m_grownBytes * room / 1000;
        QProcess opener;
        opener.start(openerPath(), {path, QString::number(limit)});
        QVERIFY2(opener.waitForFinished(60000), qPrintable(opener.errorString()));
        const QList<QByteArray> lines = opener.readAllStandardOutput().split('\n');
        // The full disk is told, and nothing is kept instead.
        QVERIFY2(lines.value(0).startsWith("open " + QByteArray::number(int(JournalStatus::Unavailable))),
                 lines.join('\n').constData());
        QVERIFY2(lines.value(1).contains("cannot be opened or written"), lines.value(1).constData());
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.sqlite.*")}, QDir::Files), QStringList());

        const QString problems = problemsOpening(path);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        removeJournalFiles(path);
    }
};

QTEST_GUILESS_MAIN(TestJournalMigrationKill)
#include "tst_journalmigrationkill.moc"
