/*
 * Deletes journal readings and puts them back, one batch for each call of step(). A start method
 * sets up the work, step() moves m_done through it while m_current gathers the readings handled,
 * and end() records the outcome and frees the object for new work. Finished deletes form a stack,
 * so an undo takes the newest.
 */
#include "DeleteHistory.h"

namespace hexaloom::journal {

// The batch is at least 1, since with 0 step() would never move m_done forward.
DeleteHistory::DeleteHistory(Journal *journal, int batch)
    : m_journal(journal)
    , m_batch(qMax(1, batch))
{}

bool DeleteHistory::startDelete(const QList<qint64> &ids, int firstRow, int lastRow)
{
    if (busy() || ids.isEmpty() || !m_journal)
        return false;
    m_work = Work::Deleting;
    m_ids = ids;
    m_current = Deleted{{}, firstRow, lastRow};
    m_done = 0;
    m_total = ids.size();
    m_outcome = Outcome{};
    return true;
}

bool DeleteHistory::startUndo()
{
    if (!canUndo() || !m_journal)
        return false;
    m_work = Work::PuttingBack;
    const Deleted &last = m_deleted.last();
    m_current = Deleted{{}, last.firstRow, last.lastRow};
    m_done = 0;
    m_total = last.readings.size();
    m_outcome = Outcome{};
    return true;
}

bool DeleteHistory::step()
{
    if (m_work == Work::Deleting) {
        const QList<qint64> batch = m_ids.mid(m_done, m_batch);
        QList<Reading> removed;
        if (!m_journal->remove(batch, &removed)) {
            end(true);
            return false;
        }
        m_current.readings << removed;
        // Counts the ids asked for, not the readings returned, so an id no longer stored still
        // moves the work on.
        m_done += batch.size();
    } else if (m_work == Work::PuttingBack) {
        // The last delete keeps what is not back yet, whatever happens to the rest.
        const QList<Reading> batch = m_deleted.last().readings.mid(m_done, m_batch);
        if (!m_journal->restore(batch)) {
            end(true);
            return false;
        }
        m_current.readings << batch;
        m_done += batch.size();
    } else {
        return false;
    }
    // With 12000 ids and batches of 5000, m_done goes 5000, 10000, 12000, and the third step ends
    // the work.
    if (m_done < m_total)
        return true;
    end(false);
    return false;
}

void DeleteHistory::finish()
{
    while (step()) {
    }
}

void DeleteHistory::end(bool failed)
{
    m_outcome.work = m_work;
    m_outcome.failed = failed;
    m_outcome.error = failed ? m_journal->lastError() : QString();
    if (m_work == Work::Deleting) {
        // What went before a batch failed went for good: it can be put back.
        if (!m_current.readings.isEmpty())
            m_deleted << m_current;
        m_ids.clear();
    } else if (m_work == Work::PuttingBack) {
        Deleted &last = m_deleted.last();
        // After a failure only the readings already back are dropped: with 5000 of 12000 restored,
        // 7000 stay for another undo.
        last.readings.remove(0, m_done);
        if (last.readings.isEmpty())
            m_deleted.removeLast();
    }
    m_outcome.done = m_current;
    m_current = Deleted{};
    m_work = Work::None;
}

} // namespace hexaloom::journal
