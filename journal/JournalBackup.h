#pragma once

#include "JournalFile.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace hexaloom::journal {

class Journal;

// Copies of the journal, and a journal put back from one.
//
// Every copy is a consistent one, made by SQLite (VACUUM INTO) while the journal
// is open, never by copying its file: it is written under a temporary name in
// a file made for its owner alone, written to the disk, then renamed, so that a
// copy is there whole or not at all. The automatic copies are kept in the folder
// "backups" beside the journal (0700), named by what made them and when:
//   journal-daily-20261216-143000.sqlite      the first opening of a day
//   journal-before-v3-20261216-143000.sqlite  before the tables became version 3
//   journal-before-restore-20261216-....sqlite the journal a restore replaced
// The last 7 daily copies, the first copy of each of the last 4 weeks and the
// last 3 copies made before a migration are kept; older ones are removed. A
// journal a restore replaced is never removed.

// Where the copies of the journal at this path are kept.
QString backupsFolder(const QString &journalPath);

enum class BackupKind { Daily, BeforeMigration, BeforeRestore };

// What writing a copy came to. A copy that cannot be written stops nothing: the
// message says why, for the journal window's status line.
struct BackupResult {
    bool ok = false;
    QString path;    // the copy written; empty when none was (or none was due)
    QString message; // plain words when it failed; empty when all is well
};

// Writes a consistent copy of the open journal to `target`, whole or not at all;
// a file at `target` is replaced only by a complete copy. The copy is 0600.
BackupResult writeBackup(JournalFile &file, const QString &target);

// The copy made before a migration from `fromVersion`, and the rotation after it.
BackupResult backupBeforeMigration(JournalFile &file, int fromVersion, const QDateTime &now);

// Whether no daily copy has been made on the day of `now` yet.
bool dailyBackupDue(const QString &journalPath, const QDateTime &now);
// The day's copy, when it is due, then the rotation; ok with no path when none was due.
BackupResult backupIfDue(Journal &journal, const QDateTime &now);

// A copy's name read back.
struct BackupName {
    BackupKind kind = BackupKind::Daily;
    QDateTime made;    // as the name gives it
    int toVersion = 0; // for a copy before a migration, the version it went to
};
std::optional<BackupName> parseBackupName(const QString &journalPath, const QString &fileName);
// The name of a copy of this kind made at `made`, without a folder.
QString backupName(const QString &journalPath, BackupKind kind, const QDateTime &made, int toVersion = 0);
// Which of these copies' names the rotation removes on the day `today`.
QStringList backupsToRemove(const QString &journalPath, const QStringList &fileNames, const QDate &today);
// Removes them (and copies left half-written by a process that died); the names removed.
QStringList rotateBackups(const QString &journalPath, const QDateTime &now);

// What a file offered as a journal (a backup to restore, a file to import) is.
struct JournalCheck {
    enum Verdict { Sound, Missing, NotAJournal, Damaged, TooNew, Unreadable };
    Verdict verdict = Missing;
    int version = 0;
    qint64 readings = 0;
    QDateTime newest; // the newest reading's time; invalid when it holds none
    QString message;  // plain words when it is not sound
};
// Reads the file without writing it or anything beside it. `whole` reads every
// page of it as opening a journal's check does (a damaged or cut-off file is
// found); without, only its header, its tables and its count of readings.
JournalCheck checkJournalCopy(const QString &path, bool whole = true);

struct BackupInfo {
    QString path;
    BackupName name;
    JournalCheck check; // not read whole
};
// The copies in the backups folder, newest first.
QList<BackupInfo> listBackups(const QString &journalPath);

struct RestoreResult {
    bool ok = false;
    QString message;      // what was done, or why nothing was
    QString setAsidePath; // where the journal that was replaced is kept
};
// Puts the journal back as the copy at `backupPath` holds it: the copy is
// checked whole first (a damaged, cut-off, foreign or newer file is refused and
// nothing changes), copied beside the journal, the journal is closed and set
// aside in the backups folder, and the copy takes its place and is opened, an
// earlier version's brought up to this one as any journal is. The file
// replaced is never deleted.
RestoreResult restoreFromBackup(Journal &journal, const QString &backupPath, const QDateTime &now);

// Copies the journal file at `source` (checked whole first) to a private file
// beside `journalPath`, for reading it as a journal of its own; empty with
// *why set when it cannot. The caller removes the copy.
QString privateCopyOf(const QString &source, const QString &journalPath, QString *why);

} // namespace hexaloom::journal
