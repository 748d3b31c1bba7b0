#pragma once

#include "JournalFile.h"
#include "Reading.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QSqlQuery;

namespace hexaloom::journal {

// How saving notes that another copy may have written too went.
enum class NotesSaved { Saved, ChangedElsewhere, Failed };

// Where a page of the list starts: after the reading of this id, in the list's
// order (newest first), at its time as stored; at this time when it is no
// longer in the journal.
struct ListPosition {
    QDateTime created;
    qint64 id = 0;
};

// Which readings list() and count() take.
struct ReadingFilter {
    std::optional<qint64> program; // the readings of the program of this id; every program when empty
    QString search;                // the search box's text as typed; empty for all readings
    int limit = -1;                // at most this many; -1 for all
    int offset = 0;                // after skipping this many of the newest
    // Only those after this reading (the last of the page before): a page read
    // so costs the same wherever it is in the list, which an offset does not.
    std::optional<ListPosition> after;
};

// The reading journal: the readings kept in an SQLite file (JournalFile), with a
// word index over their texts. A damaged or unopenable file never stops a
// reading: it is put aside and a new journal is started, or the journal stays
// unavailable and every call fails harmlessly. One Journal per file; use it
// from one thread.
class Journal {
public:
    explicit Journal(const QString &path);

    // Opens the file, creating the folder and the journal when they are missing;
    // a word index made by an earlier version is made again.
    OpenResult open();
    void close() { m_file.close(); }

    bool isAvailable() const { return m_file.isAvailable(); }
    // The file itself, for what works on it whole (backups, JournalBackup.h).
    JournalFile &file() { return m_file; }
    // The result of open(), or of a later recovery from damage found while in use.
    const OpenResult &status() const { return m_file.status(); }
    QString path() const { return m_file.path(); }
    // What made the last call fail, in plain words ("the disk is full") where
    // the database says it plainly, else in the database's own.
    QString lastError() const { return m_file.lastError(); }

    // Called when damage found while the journal is in use made it put the file
    // aside (or become unavailable), so that the window can tell the user.
    void setProblemHandler(std::function<void(const OpenResult &)> handler)
    {
        m_file.setProblemHandler(std::move(handler));
    }

    // The check of the whole file, due when the last session did not close it
    // or none has passed for a day; each step takes a few milliseconds, so that
    // the caller can run them while the window waits for the user. A damaged
    // file found is put aside, its readings carried over where they can still
    // be read. True while more steps are due.
    bool checkDue() const { return m_file.checkDue(); }
    bool checkStep();

    // Saves a completed reading and returns its id. A reading whose key is already
    // stored is not stored again: the id of the stored one is returned and it is
    // left as it is (its notes included). An empty key is given a new one. A
    // name, question or notes longer than the journal keeps (Reading.h) is cut
    // to its bound; *cut gets the words of those cut, for the caller to say.
    std::optional<qint64> save(const Reading &reading, QStringList *cut = nullptr);
    // Newest first.
    std::optional<QList<Reading>> list(const ReadingFilter &filter = {});
    std::optional<Reading> reading(qint64 id);
    std::optional<qint64> count(const ReadingFilter &filter = {});
    // Notes longer than kNotesMaxLength are cut to it: the caller says so.
    bool setNotes(qint64 id, const QString &notes);
    // Saves the notes of a reading unless they are no longer `expected`, as this
    // copy last read or wrote them: another copy of the suite (on another machine
    // sharing the home folder) wrote them meanwhile. Then nothing is written and
    // *stored gets the notes as they are now.
    NotesSaved setNotes(qint64 id, const QString &notes, const QString &expected, QString *stored);
    // Deleting a reading keeps its key, with the time, among those deleted here,
    // until it is put back or saved (or imported) again.
    bool remove(qint64 id);
    // Deletes these readings, their notes and their index rows in one step, all
    // or none; *removed gets them as they were, notes included, so that
    // restore() can bring them back. An id no longer in the journal is passed over.
    bool remove(const QList<qint64> &ids, QList<Reading> *removed);
    // Puts deleted readings back as they were, under their keys and (unless
    // another reading has taken it since) their ids, in one step; one whose key
    // is in the journal again is left as it is.
    bool restore(const QList<Reading> &readings);

    // What importBatch() did with each reading.
    struct ImportCounts {
        qint64 added = 0;
        qint64 broughtBack = 0; // deleted here before, added again
        qint64 merged = 0;
        qint64 skipped = 0;
    };
    // Brings readings from elsewhere into the journal in one step, all or none:
    // each is matched by its key; one not in the journal is added (under a new
    // id), and counted as brought back when it was deleted here; for one that is, `merge` gets the stored and the
    // incoming reading and returns the reading to store, or nothing to leave it as it is. The readings are saved as
    // they come: the caller checks and bounds them.
    bool importBatch(const QList<Reading> &readings,
                     const std::function<std::optional<Reading>(const Reading &stored, const Reading &incoming)> &merge,
                     ImportCounts *counts);

private:
    class Writer;
    qint64 insertReading(const Reading &reading, bool keepId, bool *wasDeleted = nullptr);
    // The time a delete is recorded with, as the readings' times are written.
    QString deletedNow() const;
    bool writeIndexRow(qint64 id, const Reading &reading);
    bool indexNotes(qint64 id, const QString &notes);
    bool rebuildIndex();
    std::optional<QList<Reading>> readRows(QSqlQuery &query);
    // How many readings the word index finds for a query.
    std::optional<qint64> matchCount(const QString &match);
    // Whether a query matches so many readings that the list is best read in time order.
    std::optional<bool> isCommon(const QString &match);
    // The stored time of the reading a page follows, as the list orders by it;
    // empty for the first page.
    std::optional<QString> positionTime(const ReadingFilter &filter);
    // Forgets what was counted, before any change.
    void changed();
    // Runs op; when it failed because the file turned out damaged, starts a new
    // journal (with the readings, when they can still be read) and runs op once more.
    template <typename Op>
    auto withRecovery(Op op) -> decltype(op());
    bool recover();

    JournalFile m_file;
    // The last query's count of matches, until the next change here or in
    // another copy: a search asks for it for its list, its count and its next page.
    QString m_countedMatch;
    qint64 m_countedVersion = -1;
    qint64 m_matchCount = -1;
};

} // namespace hexaloom::journal
