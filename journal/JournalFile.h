#pragma once

#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlError;

namespace hexaloom::journal {

// What opening the journal found.
enum class JournalStatus {
    Closed,      // not opened yet, or closed
    Opened,      // the journal was there and is sound
    Created,     // there was no journal yet: a new, empty one was started
    Damaged,     // the file was damaged or not a journal: it was put aside and a new journal started
    TooNew,      // the file was written by a newer version: it was put aside and a new journal started
    Repaired,    // the file was found damaged in use or by its check, but its readings could still be
                 // read: they were carried into a new journal, and the old file was put aside
    Unavailable, // no journal can be kept at the path: every call fails and changes nothing
};

struct OpenResult {
    JournalStatus status = JournalStatus::Closed;
    QString message;      // plain words naming the file, for the user; empty when all is well
    QString setAsidePath; // where a damaged or newer file was kept
};

// The journal's file and its life: opening it (made when missing, its tables
// brought up to this version, a file that is no journal or a newer one's put
// aside and kept), the statements run on it, a new file in place of one found
// damaged, and the check of the whole file, which runs in slices after opening
// when the last session did not close the file or none has checked it for a
// day. The readings themselves are the Journal's; use it from one thread.
class JournalFile {
public:
    explicit JournalFile(const QString &path);
    ~JournalFile();
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    // Opens the file, creating the folder and the journal when they are missing.
    // It reads nothing but the file's header and its list of tables.
    OpenResult open();
    // Closes the file, noting in it that this session closed it.
    void close();

    bool isAvailable() const { return m_available; }
    const OpenResult &status() const { return m_status; }
    QString path() const { return m_path; }
    QString lastError() const { return m_lastError; }
    void setLastError(const QString &error) { m_lastError = error; }

    // Called when damage found in use or by the check made this file go aside
    // (or the journal unavailable), so that the window can tell the user.
    void setProblemHandler(std::function<void(const OpenResult &)> handler);

    // Statements on the open file; a failure keeps its reason in lastError()
    // and notes whether it said that the file is damaged.
    QSqlQuery prepared(const QString &sql, const QVariantList &values = {});
    bool exec(QSqlQuery &query);
    bool exec(const QString &sql);
    // Runs body in a transaction that takes the write lock at once; commits when
    // it returns true, else rolls back.
    bool inTransaction(const std::function<bool()> &body);

    // Keeps a failure met outside exec() (a row that failed to step) as exec() does.
    void noteError(const QSqlError &error);
    bool damageSeen() const { return m_damageSeen; }
    void clearDamage() { m_damageSeen = false; }

    // Puts this damaged file aside and starts a new journal in its place. When
    // the old file's tables can still be read, readOld gets what they hold
    // first, and carryNew writes it into the new file inside a transaction:
    // nothing is lost but the damaged index. True when a journal is available
    // afterwards; the problem handler is told either way.
    bool replaceDamaged(const std::function<bool()> &readOld, const std::function<bool()> &carryNew);

    // The check of the whole file: due when the last session did not close the
    // file, or no check has passed for a day. Each step checks one table or
    // index and costs a few milliseconds for ten thousand readings; a damaged
    // file found is replaced as replaceDamaged does.
    bool checkDue() const { return m_checkDue; }
    enum class CheckStep { More, Passed, Damaged };
    CheckStep checkStep();

    // Before its tables are brought up to this version, a journal of an earlier
    // one is copied into the backups folder beside it (JournalBackup.h); a copy
    // that cannot be written stops nothing: backupProblem() says why. On unless
    // switched off (a journal opened only to read another's readings).
    void setBackupBeforeMigration(bool on) { m_backupBeforeMigration = on; }
    QString backupProblem() const { return m_backupProblem; }
    // The clock that names and rotates the backups; the system's when empty.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    // The journal's own notes about itself (when it was last checked, whether
    // it is open), kept in the file.
    std::optional<QString> stateValue(const QString &name);
    bool setStateValue(const QString &name, const QString &value);

private:
    enum class Found { Sound, Damaged, NotAJournal, TooNew, CannotOpen };

    bool connectTo(const QString &connection, const QString &file, bool readOnly = false);
    void disconnect(const QString &connection);
    QSqlQuery preparedOn(const QString &connection, const QString &sql, const QVariantList &values = {});
    bool execOn(const QString &connection, const QString &sql);
    bool inTransactionOn(const QString &connection, const std::function<bool()> &body);
    Found inspectExisting();
    // Rolls back what a process that died in a change, or a full disk, left in a
    // rollback journal beside the file.
    void rollBackLeftTransaction();
    std::optional<int> readVersion();
    Found checkStructure();
    bool migrate(const QString &connection, int fromVersion);
    bool setPragmas();
    enum class Made { Created, AlreadyThere, Failed };
    Made createFresh();
    Made placeNew(const QString &temporary);
    void removeStaleTemporaries();
    bool setAside(const QString &kind, QString *asidePath);
    void setAsideOrphans();
    OpenResult replaceFile(Found found, const std::function<bool()> &carryNew = {});
    OpenResult unavailable(const QString &reason);
    // Notes that this session has the file open, and whether its check is due.
    void startSession();
    bool tablesReadable();

    QString m_path;
    QString m_connection;
    bool m_available = false;
    bool m_damageSeen = false;
    bool m_checkDue = false;
    QStringList m_toCheck; // the tables and indexes the check has still to read
    OpenResult m_status;
    QString m_lastError;
    std::function<void(const OpenResult &)> m_problemHandler;
    std::function<QDateTime()> m_clock;
    bool m_backupBeforeMigration = true;
    QString m_backupProblem;
};

} // namespace hexaloom::journal
