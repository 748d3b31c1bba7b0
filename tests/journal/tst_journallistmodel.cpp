// The journal window's list model under Qt's own model checker: every signal it
// sends and every answer it gives stay consistent while pages are read, the
// filter changes, readings go and come back, and notes change.
#include "Journal.h"
#include "JournalListModel.h"
#include "JournalSamples.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace hexaloom::journal;
namespace samples = journalsamples;

class TestJournalListModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { samples::registerProgramKinds(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_journal = std::make_unique<Journal>(m_dir->filePath(QStringLiteral("journal.sqlite")));
        QCOMPARE(m_journal->open().status, JournalStatus::Created);
        // Two and a half pages, so that reading on and reloading cross page ends.
        for (int i = 0; i < JournalListModel::kPage * 5 / 2; ++i)
            QVERIFY(m_journal->save(samples::numbered(i)));
    }

    void cleanup()
    {
        m_journal.reset();
        m_dir.reset();
    }

    void staysConsistentThroughEveryChange()
    {
        JournalListModel model;
        // A checker made after each change: the toolkit's checker of 6.4 fetches
        // more from its own reset handler before it counts the reset as ended,
        // and would take the rows it fetched for rows inserted during a reset.
        const auto check = [&model] {
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            while (model.canFetchMore(QModelIndex()))
                model.fetchMore(QModelIndex());
            QCOMPARE(model.rowCount(), int(model.total()));
        };
        const int saved = JournalListModel::kPage * 5 / 2;

        model.setSource(m_journal.get(), ReadingFilter{});
        QCOMPARE(model.total(), qint64(saved));
        QCOMPARE(model.rowCount(), JournalListModel::kPage);
        check();
        // Every reading once, newest first.
        QSet<qint64> ids;
        for (int row = 0; row < model.rowCount(); ++row) {
            ids.insert(model.readingAt(row)->id);
            if (row > 0)
                QVERIFY(model.readingAt(row - 1)->created >= model.readingAt(row)->created);
        }
        QCOMPARE(ids.size(), saved);

        // One program's readings, a search, then all again.
        ReadingFilter one;
        one.program = samples::numbered(1).program;
        model.setSource(m_journal.get(), one);
        int ofThatProgram = 0;
        for (int i = 0; i < saved; ++i)
            ofThatProgram += samples::numbered(i).program == *one.program;
        QCOMPARE(model.total(), qint64(ofThatProgram));
        check();
        ReadingFilter search;
        search.search = QStringLiteral("number 7");
        model.setSource(m_journal.get(), search);
        QVERIFY(model.total() >= 1);
        check();
        model.setSource(m_journal.get(), ReadingFilter{});
        check();

        // Readings deleted and put back, the list read again each time.
        QList<qint64> gone;
        for (int row = 0; row < 3; ++row)
            gone.append(model.readingAt(row)->id);
        QList<Reading> removed;
        QVERIFY(m_journal->remove(gone, &removed));
        model.reload();
        QCOMPARE(model.total(), qint64(saved - 3));
        check();
        QCOMPARE(model.rowOf(gone.first()), -1);
        QVERIFY(m_journal->restore(removed));
        model.reload();
        check();
        QCOMPARE(model.rowOf(gone.first()), 0);

        // Notes changed on a row show in the row's own data.
        {
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            model.setNotes(1, QStringLiteral("Kept as written."));
            QCOMPARE(model.readingAt(1)->notes, QStringLiteral("Kept as written."));
        }

        // No journal at all: an empty list.
        model.setSource(nullptr, ReadingFilter{});
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        check();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Journal> m_journal;
};

QTEST_GUILESS_MAIN(TestJournalListModel)
#include "tst_journallistmodel.moc"
