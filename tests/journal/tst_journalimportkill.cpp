// An import killed part of the way through, at several moments: the journal
// keeps the batches written before the kill and nothing half-written, and the
// next import of the same file finishes the job, every reading once.
#include "Journal.h"
#include "JournalExchange.h"
#include "JournalImport.h"
#include "JournalSamples.h"
#include "NotesMerge.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace hexaloom::journal;
namespace samples = journalsamples;

namespace {

constexpr int kReadings = 6000;
constexpr int kBatch = 250;

} // namespace

class TestJournalImportKill : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_export;
    qint64 m_runMs = 0; // how long an import of the whole file takes, start to end

    QString importerPath() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/journal_importer");
    }

private slots:
    void initTestCase()
    {
        samples::registerProgramKinds();
        QVERIFY(m_dir.isValid());
        Journal source(m_dir.filePath(QStringLiteral("source/journal.sqlite")));
        source.open();
        QList<Reading> readings;
        for (int i = 1; i <= kReadings; ++i)
            readings << samples::numbered(i);
        QVERIFY(source.restore(readings));
        m_export = m_dir.filePath(QStringLiteral("all.jsonl"));
        QVERIFY(exportJson(source, {}, m_export).ok);

        QElapsedTimer timer;
        timer.start();
        QProcess whole;
        whole.start(importerPath(),
                    {m_dir.filePath(QStringLiteral("whole/journal.sqlite")), m_export, QString::number(kBatch)});
        QVERIFY(whole.waitForFinished(30000));
        m_runMs = timer.elapsed();
        QVERIFY2(whole.readAllStandardOutput().endsWith(QByteArray("done ") + QByteArray::number(kReadings) + '\n'),
                 "the whole import");
    }

    void aKilledImportIsFinishedByTheNext_data()
    {
        // Killed once the importer has said it wrote this many readings, or
        // (negative) after this many hundredths of a whole run, wherever it is.
        QTest::addColumn<int>("after");
        QTest::newRow("after the first batch") << kBatch;
        QTest::newRow("after ten batches") << 10 * kBatch;
        QTest::newRow("after twenty batches") << 20 * kBatch;
        QTest::newRow("a fifth of the way") << -20;
        QTest::newRow("half way") << -50;
        QTest::newRow("four fifths of the way") << -80;
    }

    void aKilledImportIsFinishedByTheNext()
    {
        QFETCH(int, after);
        const QString path = m_dir.filePath(QStringLiteral("killed%1/journal.sqlite").arg(after));
        Journal journal(path);
        journal.open();
        // Readings of its own, one of them also in the file with other notes.
        Reading mine = samples::numbered(3);
        mine.notes = QStringLiteral("Mine.");
        QVERIFY(journal.save(mine));
        QVERIFY(journal.save(samples::numbered(kReadings + 1)));
        journal.close();

        QProcess importer;
        importer.start(importerPath(), {path, m_export, QString::number(kBatch)});
        QVERIFY2(importer.waitForStarted(10000), qPrintable(importer.errorString()));
        qint64 written = 0;
        if (after > 0) {
            while (written < after && importer.state() == QProcess::Running) {
                importer.waitForReadyRead(5000);
                while (importer.canReadLine())
                    written = qMax(written, importer.readLine().trimmed().toLongLong());
            }
        } else {
            QTest::qSleep(int(m_runMs * -after / 100));
        }
        ::kill(pid_t(importer.processId()), SIGKILL);
        QVERIFY(importer.waitForFinished(10000));
        // A kill by the count always falls in the run; one by the clock, nearly always.
        if (after > 0)
            QCOMPARE(importer.exitStatus(), QProcess::CrashExit);
        else if (importer.exitStatus() != QProcess::CrashExit)
            qInfo("the import ended before the kill");

        // What the killed run wrote is whole batches.
        journal.open();
        const qint64 kept = journal.count().value_or(-1) - 2;
        QVERIFY2(kept >= 0 && kept <= kReadings, qPrintable(QString::number(kept)));
        if (after > 0)
            QVERIFY(kept >= written);
        const ImportSummary next = importFile(journal, m_export);
        QVERIFY2(next.ok, qPrintable(next.message));
        QCOMPARE(journal.count(), std::optional<qint64>(kReadings + 1));
        QCOMPARE(next.added + next.broughtBack + next.merged + next.skipped, kReadings);

        // Every reading once, as the file has it, ours with both notes.
        const QList<Reading> all = journal.list().value_or(QList<Reading>());
        QSet<QString> keys;
        QStringList wrong;
        for (Reading stored : all) {
            keys.insert(stored.key);
            const int i = stored.key == samples::numbered(kReadings + 1).key
                              ? kReadings + 1
                              : QStringView(stored.key).mid(stored.key.lastIndexOf(QLatin1Char('-')) + 1).toInt();
            Reading expected = samples::numbered(i);
            if (i == 3)
                expected.notes = mergeNotes(samples::numbered(3).notes, QStringLiteral("Mine."));
            stored.id = 0;
            const QString diff = samples::differences(expected, stored);
            if (!diff.isEmpty() && wrong.size() < 3)
                wrong << stored.key + QStringLiteral(": ") + diff;
        }
        QCOMPARE(keys.size(), kReadings + 1);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestJournalImportKill)
#include "tst_journalimportkill.moc"
