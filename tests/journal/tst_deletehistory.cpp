// The deletes Undo Delete puts back, done a batch at a time against a real
// journal file: what each step does, what goes back, and a batch that fails.
#include "DeleteHistory.h"
#include "Journal.h"
#include "JournalSamples.h"

#include <QTemporaryDir>
#include <QTest>

using namespace hexaloom::journal;
namespace samples = journalsamples;

// Drives DeleteHistory against a real Journal in a temporary folder. Each test, and each data row,
// starts from the same 25 saved readings, so the counts in the tests are sums from 25. A test
// starts a delete or an undo, runs it with step() or finish(), then compares outcome() and
// deletes() with what the journal itself holds.
class TestDeleteHistory : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run, so every test uses the same path and relies on cleanup()
    // having emptied it.
    QTemporaryDir m_dir;
    std::unique_ptr<Journal> m_journal;
    QList<Reading> m_kept; // as stored, newest last

    QString path() const { return m_dir.filePath(QStringLiteral("journal.sqlite")); }

    // The readings as the journal holds them now, by key.
    QString whatDiffers(const QList<Reading> &expected)
    {
        // Empty when every expected reading is there unchanged. Readings in the journal beyond the
        // expected ones go unnoticed here, which is why the tests check count() as well.
        QString differences;
        for (const Reading &reading : expected) {
            const std::optional<Reading> now = m_journal->reading(reading.id);
            differences += now ? samples::differences(reading, *now) : reading.key + QStringLiteral(" missing; ");
        }
        return differences;
    }

    QList<qint64> idsOf(const QList<Reading> &readings)
    {
        QList<qint64> ids;
        for (const Reading &reading : readings)
            ids << reading.id;
        return ids;
    }

private slots:
    void initTestCase() { samples::registerProgramKinds(); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        m_journal = std::make_unique<Journal>(path());
        // Created also proves that no file was left over from the test before.
        QCOMPARE(m_journal->open().status, JournalStatus::Created);
        m_kept.clear();
        for (int i = 0; i < 25; ++i) {
            Reading r = samples::numbered(i);
            r.notes = QStringLiteral("Notes of reading %1").arg(i);
            const std::optional<qint64> id = m_journal->save(r);
            QVERIFY(id);
            // Read back from the journal rather than kept as built, so that later comparisons
            // include the id and are made against the stored form.
            m_kept << *m_journal->reading(*id);
        }
    }

    void cleanup()
    {
        // The journal object goes before its files do. The -wal and -shm names are those SQLite
        // gives its side files; removing one that does not exist does no harm.
        m_journal.reset();
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path() + suffix);
    }

    void aDeleteGoesInBatchesAndComesBackWhole_data()
    {
        QTest::addColumn<int>("readings");
        QTest::addColumn<int>("batch");
        // The readings divided by the batch size, rounded up: 25 in batches of 10 take 3 steps, of
        // 10, 10 and 5.
        QTest::addColumn<int>("steps");
        QTest::newRow("one reading, one step") << 1 << 10 << 1;
        QTest::newRow("fewer than a batch") << 7 << 10 << 1;
        QTest::newRow("whole batches") << 20 << 10 << 2;
        QTest::newRow("a batch and a part") << 25 << 10 << 3;
    }

    void aDeleteGoesInBatchesAndComesBackWhole()
    {
        QFETCH(int, readings);
        QFETCH(int, batch);
        QFETCH(int, steps);
        DeleteHistory history(m_journal.get(), batch);
        const QList<Reading> chosen = m_kept.mid(0, readings);
        // With nothing deleted yet there is nothing to undo, and a delete of no ids is refused
        // rather than started as empty work.
        QVERIFY(!history.canUndo());
        QVERIFY(!history.startUndo());
        QVERIFY(!history.startDelete({}, 0, 0));

        // The row numbers are handed over only to be found again in the outcome; starting at 3
        // tells them apart from a default of 0.
        QVERIFY(history.startDelete(idsOf(chosen), 3, 3 + readings - 1));
        QCOMPARE(history.work(), DeleteHistory::Work::Deleting);
        QCOMPARE(history.totalCount(), readings);
        for (int step = 1; step <= steps; ++step) {
            // Nothing else starts while it goes on.
            QVERIFY(!history.startDelete(idsOf(m_kept.mid(24)), 0, 0));
            QVERIFY(!history.startUndo());
            // step() returns true while more remains, so the last batch already returns false. For
            // 25 readings the journal holds 15, 5 and then 0.
            QCOMPARE(history.step(), step < steps);
            QCOMPARE(history.doneCount(), qMin(step * batch, readings));
            QCOMPARE(m_journal->count(), 25 - qMin(step * batch, readings));
        }
        QVERIFY(!history.busy());
        // A step with no work under way returns false and leaves the outcome of the finished
        // delete readable.
        QVERIFY(!history.step());
        QCOMPARE(history.outcome().work, DeleteHistory::Work::Deleting);
        QVERIFY(!history.outcome().failed);
        QCOMPARE(history.outcome().done.readings, chosen);
        QCOMPARE(history.outcome().done.firstRow, 3);
        QCOMPARE(history.outcome().done.lastRow, 3 + readings - 1);
        QVERIFY(history.canUndo());

        QVERIFY(history.startUndo());
        QCOMPARE(history.work(), DeleteHistory::Work::PuttingBack);
        for (int step = 1; step <= steps; ++step) {
            QVERIFY(!history.canUndo());
            QCOMPARE(history.step(), step < steps);
            // Counts up from what the delete left: for 20 readings, 5 remain, then 15 and 25.
            QCOMPARE(m_journal->count(), 25 - readings + qMin(step * batch, readings));
        }
        QCOMPARE(history.outcome().work, DeleteHistory::Work::PuttingBack);
        QVERIFY(!history.outcome().failed);
        QCOMPARE(history.outcome().done.readings.size(), readings);
        QCOMPARE(history.outcome().done.firstRow, 3);
        QVERIFY(!history.canUndo());
        // Under their ids, notes and all, and found by the word index again.
        const QString differences = whatDiffers(chosen);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // All 25 readings have "Notes" in their notes, so the filtered count reaches 25 only if
        // those put back are found by search too.
        ReadingFilter filter;
        filter.search = QStringLiteral("Notes");
        QCOMPARE(m_journal->count(filter), 25);
    }

    // Each delete is put back in turn, the last first; an id no longer in the
    // journal is passed over.
    void deletesArePutBackLastFirst()
    {
        DeleteHistory history(m_journal.get(), 4);
        QVERIFY(history.startDelete(idsOf(m_kept.mid(0, 5)), 0, 4));
        history.finish();
        // Asks for readings 3 to 11 and an id that does not exist. Readings 3 and 4 went with the
        // first delete, so only the seven from 5 to 11 are deleted and recorded, leaving 25 - 5 -
        // 7 = 13.
        QVERIFY(history.startDelete(idsOf(m_kept.mid(3, 9)) << 987654, 1, 9));
        history.finish();
        QCOMPARE(history.outcome().done.readings, m_kept.mid(5, 7));
        QCOMPARE(history.deletes().size(), 2);
        QCOMPARE(m_journal->count(), 13);

        QVERIFY(history.startUndo());
        history.finish();
        QCOMPARE(history.outcome().done.readings, m_kept.mid(5, 7));
        QCOMPARE(history.deletes().size(), 1);
        QCOMPARE(m_journal->count(), 20);
        QVERIFY(history.startUndo());
        history.finish();
        QCOMPARE(history.outcome().done.readings, m_kept.mid(0, 5));
        QVERIFY(history.deletes().isEmpty());
        QVERIFY(!history.canUndo());
        const QString differences = whatDiffers(m_kept);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // A reading saved since a delete may take the id of one deleted (the
    // newest): that one comes back under a new id, and the new one stays.
    void aReadingPutBackWhoseIdWasTakenGetsANewOne()
    {
        DeleteHistory history(m_journal.get());
        QVERIFY(history.startDelete({m_kept.last().id}, 0, 0));
        history.finish();
        Reading later = samples::numbered(99);
        const std::optional<qint64> laterId = m_journal->save(later);
        // The test depends on this reuse: without it the undo would meet no taken id.
        QCOMPARE(laterId, m_kept.last().id);
        QVERIFY(history.startUndo());
        history.finish();
        QVERIFY(!history.outcome().failed);
        // 25 less the one deleted, plus the later one and the one put back.
        QCOMPARE(m_journal->count(), 26);
        QCOMPARE(m_journal->reading(*laterId)->key, later.key);
        // Looked up by key, since its id is no longer the one in m_kept.
        Reading back;
        for (const Reading &reading : m_journal->list().value_or(QList<Reading>())) {
            if (reading.key == m_kept.last().key)
                back = reading;
        }
        QVERIFY(back.id > *laterId);
        // With the old id set again, the comparison covers every other field.
        back.id = m_kept.last().id;
        QCOMPARE(back, m_kept.last());
    }

    // A batch that fails ends the work: what the batches before it did stays
    // done, and what is not back yet can still be put back.
    void aBatchThatFailsKeepsWhatWasDone()
    {
        DeleteHistory history(m_journal.get(), 10);
        QVERIFY(history.startDelete(idsOf(m_kept), 0, 24));
        // The first batch, readings 0 to 9, succeeds; closing the journal then makes the second
        // fail.
        QVERIFY(history.step());
        m_journal->close();
        // False here means failure, not completion; outcome().failed tells the two apart.
        QVERIFY(!history.step());
        QVERIFY(!history.busy());
        QVERIFY(history.outcome().failed);
        QCOMPARE(history.outcome().done.readings, m_kept.mid(0, 10));
        // The same Journal object is reopened, as the history keeps working through the pointer it
        // was given.
        QVERIFY(m_journal->open().status != JournalStatus::Unavailable);
        QCOMPARE(m_journal->count(), 15);
        QVERIFY(history.canUndo());

        // The rest deleted, then put back with a failure after the first batch.
        QVERIFY(history.startDelete(idsOf(m_kept.mid(10)), 0, 14));
        history.finish();
        QCOMPARE(m_journal->count(), 0);
        QVERIFY(history.startUndo());
        QVERIFY(history.step());
        m_journal->close();
        QVERIFY(!history.step());
        QVERIFY(history.outcome().failed);
        QCOMPARE(history.outcome().done.readings, m_kept.mid(10, 10));
        // The undo took the newer delete, readings 10 to 24, and got 10 to 19 back. That delete
        // stays in the list with only 20 to 24, so a retry does not put the first ten back twice.
        QCOMPARE(history.deletes().size(), 2);
        QCOMPARE(history.deletes().last().readings, m_kept.mid(20));
        QVERIFY(m_journal->open().status != JournalStatus::Unavailable);
        QCOMPARE(m_journal->count(), 10);
        // Two rounds: the five left of the newer delete, then the ten of the older. startUndo()
        // returns false once no delete is left, which ends the loop.
        while (history.startUndo())
            history.finish();
        QVERIFY(!history.outcome().failed);
        QCOMPARE(m_journal->count(), 25);
        const QString differences = whatDiffers(m_kept);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }
};

QTEST_GUILESS_MAIN(TestDeleteHistory)
#include "tst_deletehistory.moc"
