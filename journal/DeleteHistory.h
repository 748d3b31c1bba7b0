#pragma once

#include "Journal.h"

#include <QList>
#include <QString>

namespace hexaloom::journal {

// The deletes that Undo Delete can put back, the last one last, and the delete
// or the undo in hand. Either is done a batch of readings at a time, each batch
// in one step of the journal, so that whoever drives it can let the window
// paint and say how far it is between batches; a delete or an undo of a few
// readings is one batch. Nothing else can start while one is in hand.
class DeleteHistory {
public:
    // A delete: its readings as they were, notes and all, and the rows of the
    // list they had, so that the list can select them again.
    struct Deleted {
        QList<Reading> readings;
        int firstRow = 0;
        int lastRow = 0;
    };
    enum class Work { None, Deleting, PuttingBack };
    // How the last delete or undo ended.
    struct Outcome {
        Work work = Work::None;
        bool failed = false;
        QString error; // the journal's words for what failed
        // The readings it deleted or put back (all of them, or those before a
        // batch failed), with the rows they had.
        Deleted done;
    };
    static constexpr int kBatch = 5000;

    explicit DeleteHistory(Journal *journal, int batch = kBatch);

    bool busy() const { return m_work != Work::None; }
    Work work() const { return m_work; }
    // How many readings of the work in hand are done, of how many.
    qint64 doneCount() const { return m_done; }
    qint64 totalCount() const { return m_total; }
    // A delete to put back, and nothing in hand.
    bool canUndo() const { return !busy() && !m_deleted.isEmpty(); }
    const QList<Deleted> &deletes() const { return m_deleted; }

    // Starts deleting these readings, which had these rows of the list; false
    // when there are none or other work is in hand.
    bool startDelete(const QList<qint64> &ids, int firstRow, int lastRow);
    // Starts putting back the last delete; false when canUndo() is not so.
    bool startUndo();
    // Does the next batch; true while more are due. When it returns false the
    // work has ended, and outcome() says how.
    bool step();
    // Does every batch left, as when the window closes with work in hand.
    void finish();
    const Outcome &outcome() const { return m_outcome; }

private:
    void end(bool failed);

    Journal *m_journal;
    int m_batch;
    QList<Deleted> m_deleted;
    Work m_work = Work::None;
    QList<qint64> m_ids; // of the delete in hand
    Deleted m_current;   // what it has deleted so far
    qint64 m_done = 0;
    qint64 m_total = 0;
    Outcome m_outcome;
};

} // namespace hexaloom::journal
