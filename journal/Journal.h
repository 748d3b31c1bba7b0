#pragma once

#include "Reading.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace hexaloom::journal {

// What opening the journal found.
enum class JournalStatus {
    Closed,      // not opened yet, or closed
    Opened,      // the journal was there and is sound
    Created,     // there was no journal yet: a new, empty one was started
    Damaged,     // the file was damaged or not a journal: it was put aside and a new journal started
    TooNew,      // the file was written by a newer version: it was put aside and a new journal started
    Repaired,    // the word index was found damaged in use: the readings were carried into a new
                 // journal, and the old file was put aside
    Unavailable, // no journal can be kept at the path: every call fails and changes nothing
};

struct OpenResult {
    JournalStatus status = JournalStatus::Closed;
    QString message;      // plain words naming the file, for the user; empty when all is well
    QString setAsidePath; // where a damaged or newer file was kept
};

// How saving notes that another copy may have written too went.
enum class NotesSaved { Saved, ChangedElsewhere, Failed };

// Which readings list() and count() take.
struct ReadingFilter {
    std::optional<int> program; // the readings of the program of this id; every program when empty
    QString search;             // the search box's text as typed; empty for all readings
    int limit = -1;             // at most this many; -1 for all
    int offset = 0;             // after skipping this many of the newest
};

// The reading journal: the readings kept in an SQLite file, with a word index over
// their texts. A damaged or unopenable file never stops a reading: it is put aside
// and a new journal is started, or the journal stays unavailable and every call
// fails harmlessly. One Journal per file; use it from one thread.
class Journal {
public:
    explicit Journal(const QString &path);
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // Opens the file, creating the folder and the journal when they are missing.
    OpenResult open();
    void close();

    bool isAvailable() const { return m_available; }
    // The result of open(), or of a later recovery from damage found while in use.
    const OpenResult &status() const { return m_status; }
    QString path() const { return m_path; }
    // What made the last call fail, in plain words ("the disk is full") where
    // the database says it plainly, else in the database's own.
    QString lastError() const { return m_lastError; }

    // Called when damage found while the journal is in use made it put the file
    // aside (or become unavailable), so that the window can tell the user.
    void setProblemHandler(std::function<void(const OpenResult &)> handler);

    // Saves a completed reading and returns its id. A reading whose key is already
    // stored is not stored again: the id of the stored one is returned and it is
    // left as it is (its notes included). An empty key is given a new one.
    std::optional<qint64> save(const Reading &reading);
    // Newest first.
    std::optional<QList<Reading>> list(const ReadingFilter &filter = {});
    std::optional<Reading> reading(qint64 id);
    std::optional<qint64> count(const ReadingFilter &filter = {});
    bool setNotes(qint64 id, const QString &notes);
    // Saves the notes of a reading unless they are no longer `expected`, as this
    // copy last read or wrote them: another copy of the suite (on another machine
    // sharing the home folder) wrote them meanwhile. Then nothing is written and
    // *stored gets the notes as they are now.
    NotesSaved setNotes(qint64 id, const QString &notes, const QString &expected, QString *stored);
    bool remove(qint64 id);
    // Deletes these readings, their notes and their index rows in one step, all
    // or none; *removed gets them as they were, notes included, so that
    // restore() can bring them back. An id no longer in the journal is passed over.
    bool remove(const QList<qint64> &ids, QList<Reading> *removed);
    // Puts deleted readings back as they were, under their ids and keys, in one
    // step; one whose key is in the journal again is left as it is.
    bool restore(const QList<Reading> &readings);

private:
    enum class Found { Sound, Damaged, NotAJournal, TooNew, CannotOpen };

    bool connectTo(const QString &connection, const QString &file, bool readOnly = false);
    void disconnect(const QString &connection);
    void noteError(const QSqlError &error);
    QSqlQuery prepared(const QString &connection, const QString &sql, const QVariantList &values = {});
    bool exec(QSqlQuery &query);
    bool exec(const QString &connection, const QString &sql);
    Found inspectExisting();
    // The file's schema version, or nothing when it cannot be read.
    std::optional<int> readVersion();
    Found checkStructure();
    bool migrate(const QString &connection, int fromVersion);
    bool setPragmas();
    enum class Made { Created, AlreadyThere, Failed };
    // A new, empty journal at the path, unless another copy put one there first.
    Made createFresh();
    Made placeNew(const QString &temporary);
    void removeStaleTemporaries();
    bool setAside(const QString &kind, QString *asidePath);
    void setAsideOrphans();
    OpenResult replaceFile(Found found, const QList<Reading> *carried = nullptr);
    OpenResult unavailable(const QString &reason);

    qint64 insertReading(const Reading &reading, bool keepId);
    bool writeIndexRow(qint64 id, const Reading &reading);
    std::optional<QList<Reading>> readRows(QSqlQuery &query);
    // Runs op; when it failed because the file turned out damaged, starts a new
    // journal (with the readings, when they can still be read) and runs op once more.
    template <typename Op>
    auto withRecovery(Op op) -> decltype(op());
    bool recover();

    QString m_path;
    QString m_connection;
    bool m_available = false;
    bool m_damageSeen = false;
    OpenResult m_status;
    QString m_lastError;
    std::function<void(const OpenResult &)> m_problemHandler;
};

} // namespace hexaloom::journal
