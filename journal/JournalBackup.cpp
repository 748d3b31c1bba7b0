/*
 * Makes, names, checks, thins out and puts back whole copies of the SQLite journal, kept in a
 * "backups" folder beside it. Copies are made with VACUUM INTO under a temporary name, synced, and
 * only then renamed into place, so that a half-written file does not stand under a final name.
 * What is known of a backup's kind and time is read from its file name alone, so the writing and
 * the parsing of names must agree. Rotation works from those names and runs only after a new copy
 * was made. A restore first makes a checked copy of the backup beside the journal, then closes the
 * journal, sets it aside, moves the copy in and opens it.
 */
#include "JournalBackup.h"

#include "Journal.h"
#include "JournalSchema.h"
#include "PrivateFiles.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace hexaloom::journal {

namespace {

// Used both to write and to parse the stamp. The pattern in parseBackupName() expects its shape,
// eight digits, a dash and six digits, so the two change together.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");

// SQLite's codes that say the file itself is bad.
bool isDamage(const QSqlError &error)
{
    bool ok = false;
    // The low byte is SQLite's primary result code, the higher bits only refine it: 267 & 0xff is
    // 11. 11 is SQLITE_CORRUPT and 26 SQLITE_NOTADB. An error without a numeric code does not
    // count as damage.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 11 || code == 26);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString randomPart()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(12);
}

QString journalBase(const QString &journalPath)
{
    // Only the last suffix is dropped: "my.notes.sqlite" gives "my.notes".
    return QFileInfo(journalPath).completeBaseName();
}

bool anyExists(const QString &path)
{
    // exists() follows links and says no for one whose target is gone. Such a link still takes up
    // the name, hence the second test.
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// A name in the backups folder for a copy of this kind made now, not yet taken.
QString freeBackupPath(const QString &journalPath, BackupKind kind, const QDateTime &now, int toVersion)
{
    const QDir folder(backupsFolder(journalPath));
    const QString name = backupName(journalPath, kind, now, toVersion);
    QString path = folder.filePath(name);
    const QString stem = name.chopped(int(qstrlen(".sqlite")));
    // The first name tried has no number, the next ones end in -2, -3 and so on: "x.sqlite", then
    // "x-2.sqlite". A leftover "-wal" also makes a name taken, since SQLite would read it as the
    // log of the new file.
    for (int n = 2; anyExists(path) || anyExists(path + QStringLiteral("-wal")); ++n)
        path = folder.filePath(stem + QStringLiteral("-%1.sqlite").arg(n));
    return path;
}

// `why` goes into the middle of a sentence, so it is passed without a capital or a full stop.
BackupResult failed(const QString &where, const QString &why)
{
    return {false, QString(),
            QStringLiteral("The journal could not be backed up into \"%1\": %2.").arg(shown(where), why)};
}

// VACUUM INTO on this connection, into an empty private file at `temporary`
// (SQLite writes into an empty file as into a new one, keeping its rights),
// written to the disk; the words of what failed, or empty.
QString vacuumInto(const std::function<bool(QSqlQuery &)> &run, QSqlQuery query, const QString &temporary)
{
    // errno is read straight after the failed call, before another call can overwrite it.
    if (!createPrivateFile(temporary))
        return errno == ENOSPC ? QStringLiteral("the disk is full") : QStringLiteral("the folder may not be written");
    // Bound as a value, so that quotes in the path need no escaping.
    query.addBindValue(temporary);
    if (!run(query)) {
        QFile::remove(temporary);
        // Not words for the user but a marker: the statement failed, and the caller puts in the
        // words from its own connection, which this function does not know.
        return QStringLiteral("error");
    }
    query.finish();
    // Synced before the caller goes on to rename or use it, so that the final name does not reach
    // the disk ahead of the contents.
    if (!syncToDisk(temporary)) {
        QFile::remove(temporary);
        return QStringLiteral("the copy could not be written to the disk");
    }
    return QString();
}

// A connection of our own to a file offered as a journal, read-only; removed when it goes.
class ReadOnlyConnection {
public:
    explicit ReadOnlyConnection(const QString &path)
    {
        // Gives each connection a name of its own: addDatabase() with a name in use would replace
        // the connection that has it.
        static QAtomicInteger<quint64> counter;
        m_name = QStringLiteral("hexaloom-journal-copy-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Read-only also means that a missing file is not created. A file locked by another
        // process is waited for up to 3000 ms.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000;QSQLITE_OPEN_READONLY"));
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError();
    }
    ~ReadOnlyConnection()
    {
        // `false` keeps database() from opening the connection again. The handle is a temporary,
        // gone before removeDatabase(), which wants no handle or query left. So queries from
        // query() must be destroyed before this object: declare them after it.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would close and remove the same named connection a second time.
    ReadOnlyConnection(const ReadOnlyConnection &) = delete;
    ReadOnlyConnection &operator=(const ReadOnlyConnection &) = delete;

    bool isOpen() const { return m_open; }
    const QSqlError &error() const { return m_error; }
    // Runs the statement; false keeps its error.
    bool run(QSqlQuery &query)
    {
        if (query.exec())
            return true;
        m_error = query.lastError();
        return false;
    }
    QSqlQuery query(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        // Rows are read once from first to last, so Qt need not cache them.
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            m_error = query.lastError();
        return query;
    }

private:
    QString m_name;
    bool m_open = false;
    QSqlError m_error;
};

// Removes what a process that died while writing a copy left: a part-written
// copy no younger than a copy takes.
void removeStaleParts(const QString &folder, const QString &marker, const QDateTime &now)
{
    // Ten minutes: a part last written 11 minutes ago is removed, one written 9 minutes ago may
    // still be in the making by another process and stays.
    const QDateTime stale = now.toUTC().addSecs(qint64{-10} * 60);
    // Hidden is needed because the names writeBackup() gives its parts start with a dot.
    for (const QFileInfo &left : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (left.fileName().contains(marker) && left.lastModified().toUTC() < stale)
            QFile::remove(left.filePath());
    }
}

} // namespace

QString backupsFolder(const QString &journalPath)
{
    // Only works out the path, from the absolute folder of the journal. Whoever writes there calls
    // makePrivateFolder() first.
    return QFileInfo(journalPath).absoluteDir().filePath(QStringLiteral("backups"));
}

// For a journal "journal.sqlite" this gives "journal-daily-<stamp>.sqlite" or, with toVersion 5,
// "journal-before-v5-<stamp>.sqlite". toVersion counts only for BeforeMigration. A new kind also
// needs a place in the pattern and the branches of parseBackupName().
QString backupName(const QString &journalPath, BackupKind kind, const QDateTime &made, int toVersion)
{
    QString what;
    switch (kind) {
    case BackupKind::Daily: what = QStringLiteral("daily"); break;
    case BackupKind::BeforeMigration: what = QStringLiteral("before-v%1").arg(toVersion); break;
    case BackupKind::BeforeRestore: what = QStringLiteral("before-restore"); break;
    }
    return QStringLiteral("%1-%2-%3.sqlite").arg(journalBase(journalPath), what, made.toString(kStampFormat));
}

std::optional<BackupName> parseBackupName(const QString &journalPath, const QString &fileName)
{
    // Group 1 is the journal's name, which may hold dashes itself, 2 the kind, 3 the version, 4
    // the stamp. The last group lets through the number freeBackupPath() adds to a taken name.
    static const QRegularExpression pattern(
        QStringLiteral("^(.+)-(daily|before-v([0-9]{1,4})|before-restore)-([0-9]{8}-[0-9]{6})(-[0-9]+)?\\.sqlite$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    // Journals in the same folder share one backups folder. Comparing the base name keeps one
    // journal from listing or rotating away the copies of another.
    if (!match.hasMatch() || match.captured(1) != journalBase(journalPath))
        return std::nullopt;
    BackupName name;
    const QString what = match.captured(2);
    if (what == QLatin1String("daily"))
        name.kind = BackupKind::Daily;
    else if (what == QLatin1String("before-restore"))
        name.kind = BackupKind::BeforeRestore;
    else {
        name.kind = BackupKind::BeforeMigration;
        name.toVersion = match.captured(3).toInt();
    }
    name.made = QDateTime::fromString(match.captured(4), kStampFormat);
    // Digits of the right shape can still be no time, such as a month 13. Such a name is treated
    // as not ours.
    if (!name.made.isValid())
        return std::nullopt;
    return name;
}

BackupResult writeBackup(JournalFile &file, const QString &target)
{
    const QFileInfo info(target);
    // In the target's own folder, so that the rename stays within one file system. The name does
    // not end in ".sqlite", so parseBackupName() does not take a part for a backup.
    const QString temporary =
        info.absoluteDir().filePath(QStringLiteral(".%1.part-%2").arg(info.fileName(), randomPart()));
    // Kept and put back below, so that a failed backup does not replace what lastError() says
    // about the journal's own calls.
    const QString lastError = file.lastError();
    QString why = vacuumInto([&](QSqlQuery &query) { return file.exec(query); },
                             file.prepared(QStringLiteral("VACUUM INTO ?")), temporary);
    // Must come before setLastError(), which overwrites the words fetched here.
    if (why == QLatin1String("error"))
        why = file.lastError();
    file.setLastError(lastError);
    file.clearDamage();
    if (!why.isEmpty())
        return failed(info.absolutePath(), why);
    // rename() replaces the target in one step: a reader sees either no copy or the whole one.
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        // Noted before QFile::remove(), which may change errno.
        const bool full = errno == ENOSPC;
        QFile::remove(temporary);
        return failed(info.absolutePath(),
                      full ? QStringLiteral("the disk is full") : QStringLiteral("the copy cannot be put in place"));
    }
    syncToDisk(target);
    return {true, info.absoluteFilePath(), QString()};
}

BackupResult backupBeforeMigration(JournalFile &file, int fromVersion, const QDateTime &now)
{
    const QString folder = backupsFolder(file.path());
    if (!makePrivateFolder(folder))
        return failed(folder, QStringLiteral("the folder cannot be made"));
    // The copy is named after the version the journal is about to be brought to, schemaVersion().
    // Older copies are thinned out only when this one succeeded, so a failure does not cost an
    // existing backup.
    BackupResult result =
        writeBackup(file, freeBackupPath(file.path(), BackupKind::BeforeMigration, now, schemaVersion()));
    Q_UNUSED(fromVersion)
    if (result.ok)
        rotateBackups(file.path(), now);
    return result;
}

// Goes by the calendar day in the names, not by 24 hours: after a copy at 23:59 the next is due at
// 00:00. A missing folder lists no names, so a backup is due.
bool dailyBackupDue(const QString &journalPath, const QDateTime &now)
{
    const QStringList names = QDir(backupsFolder(journalPath)).entryList(QDir::Files);
    return std::none_of(names.begin(), names.end(), [&](const QString &name) {
        const std::optional<BackupName> parsed = parseBackupName(journalPath, name);
        return parsed && parsed->kind == BackupKind::Daily && parsed->made.date() == now.date();
    });
}

BackupResult backupIfDue(Journal &journal, const QDateTime &now)
{
    // Success with an empty path means that no copy was made; a copy that was made comes with its
    // path.
    if (!journal.isAvailable() || !dailyBackupDue(journal.path(), now))
        return {true, QString(), QString()};
    const QString folder = backupsFolder(journal.path());
    if (!makePrivateFolder(folder))
        return failed(folder, QStringLiteral("the folder cannot be made"));
    BackupResult result = writeBackup(journal.file(), freeBackupPath(journal.path(), BackupKind::Daily, now, 0));
    if (result.ok)
        rotateBackups(journal.path(), now);
    return result;
}

// Decides from the names alone and touches no file. Names that do not parse and the copies made
// before a restore are put in neither list, so they are not returned for removal. A copy stays
// when at least one of the rules below keeps it.
QStringList backupsToRemove(const QString &journalPath, const QStringList &fileNames, const QDate &today)
{
    struct Copy {
        QString fileName;
        BackupName name;
    };
    QList<Copy> daily;
    QList<Copy> beforeMigration;
    for (const QString &fileName : fileNames) {
        const std::optional<BackupName> name = parseBackupName(journalPath, fileName);
        if (!name)
            continue;
        if (name->kind == BackupKind::Daily)
            daily.append({fileName, *name});
        else if (name->kind == BackupKind::BeforeMigration)
            beforeMigration.append({fileName, *name});
    }
    // Oldest first: the rules below take the newest from the end and the oldest of a week from the
    // front. The file name settles equal stamps, so the outcome does not depend on the order of
    // the input.
    const auto byTime = [](const Copy &a, const Copy &b) {
        return a.name.made != b.name.made ? a.name.made < b.name.made : a.fileName < b.fileName;
    };
    std::sort(daily.begin(), daily.end(), byTime);
    std::sort(beforeMigration.begin(), beforeMigration.end(), byTime);

    QSet<QString> kept;
    // The newest seven copies, not days: of 10 the indexes 3 to 9. With fewer than seven the
    // difference is negative, and max() starts at 0.
    for (qsizetype i = std::max<qsizetype>(0, daily.size() - 7); i < daily.size(); ++i)
        kept.insert(daily.at(i).fileName);
    // The weeks start on Monday; this week is the first of the four.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // Keeps the oldest daily copy of this week and of the three before. With one copy on each of
    // days 1 to 30 and today, day 30, a Wednesday, the Mondays are 28, 21, 14 and 7. Days 24 to 30
    // are kept as the newest seven, and 21, 14 and 7 by this rule, ten in all.
    for (int week = 0; week < 4; ++week) {
        const QDate start = monday.addDays(qint64{-7} * week);
        const auto first = std::find_if(daily.begin(), daily.end(), [&](const Copy &copy) {
            const QDate day = copy.name.made.date();
            return day >= start && day < start.addDays(7);
        });
        if (first != daily.end())
            kept.insert(first->fileName);
    }
    for (qsizetype i = std::max<qsizetype>(0, beforeMigration.size() - 3); i < beforeMigration.size(); ++i)
        kept.insert(beforeMigration.at(i).fileName);

    QStringList removed;
    for (const QList<Copy> *copies : {&daily, &beforeMigration}) {
        for (const Copy &copy : *copies) {
            if (!kept.contains(copy.fileName))
                removed << copy.fileName;
        }
    }
    return removed;
}

// Returns the names really deleted. One that could not be deleted is left out and comes up again
// at the next rotation.
QStringList rotateBackups(const QString &journalPath, const QDateTime &now)
{
    const QDir folder(backupsFolder(journalPath));
    removeStaleParts(folder.path(), QStringLiteral(".part-"), now);
    QStringList removed;
    for (const QString &name : backupsToRemove(journalPath, folder.entryList(QDir::Files), now.date())) {
        if (QFile::remove(folder.filePath(name)))
            removed << name;
    }
    return removed;
}

// Goes from cheap to costly: the raw header first, then SQLite's version number and tables, and
// the check of the pages only when `whole` is set, as its time grows with the file. The file is
// only read.
JournalCheck checkJournalCopy(const QString &path, bool whole)
{
    JournalCheck check;
    const QString file = shown(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        check.message = QStringLiteral("There is no file \"%1\".").arg(file);
        return check;
    }
    const auto refuse = [&](JournalCheck::Verdict verdict, const QString &message) {
        check.verdict = verdict;
        check.message = message.arg(file);
        return check;
    };
    const QString notAJournal = QStringLiteral("\"%1\" is not a journal of TW Hexaloom.");
    const QString damaged = QStringLiteral("\"%1\" is damaged or incomplete, and cannot be used as a journal.");
    QFile raw(path);
    if (!info.isFile() || !raw.open(QIODevice::ReadOnly))
        return refuse(JournalCheck::Unreadable, QStringLiteral("\"%1\" cannot be read."));
    const QByteArray header = raw.read(100);
    raw.close();
    // The length 16 takes in the closing zero byte, which is part of SQLite's signature. An empty
    // file fails here as no journal; one with the signature but under 100 bytes counts as damaged.
    if (!header.startsWith(QByteArray("SQLite format 3", 16)))
        return refuse(JournalCheck::NotAJournal, notAJournal);
    if (header.size() < 100)
        return refuse(JournalCheck::Damaged, damaged);
    // The header's page size and count (when the count is known to be current)
    // against the file's size: a file cut off short is found before SQLite reads it.
    const auto number = [&](int at, int bytes) {
        // The header's numbers are stored with the highest byte first: the bytes 0x10 0x00 give
        // 4096.
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(header.at(at + i));
        return value;
    };
    // The field has two bytes, too few for 65536, which is stored as 1.
    const quint64 pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    // A page size is a power of two, which has no bit in common with the number below it (4096 &
    // 4095 is 0), and a database file is a whole number of pages.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || quint64(info.size()) % pageSize != 0)
        return refuse(JournalCheck::Damaged, damaged);
    // The page count at 28 holds only when the change counter at 24 equals the one noted at 92. A
    // writer that does not keep the count leaves them different.
    const bool countCurrent = number(24, 4) == number(92, 4) && number(28, 4) != 0;
    // With a "-wal" beside it, pages may still be in the log, so the sizes are not compared. Only
    // a file too short is refused: 10 pages of 4096 need 40960 bytes, and 36864 would be damage.
    if (countCurrent && !anyExists(path + QStringLiteral("-wal")) && number(28, 4) * pageSize > quint64(info.size()))
        return refuse(JournalCheck::Damaged, damaged);

    ReadOnlyConnection db(path);
    // Damage gets the fixed message; for other errors, such as a lock that lasted too long, the
    // database's reason is shown, as the file itself may be good.
    const auto failedWith = [&](const QSqlError &error) {
        if (isDamage(error))
            return refuse(JournalCheck::Damaged, damaged);
        check.verdict = JournalCheck::Unreadable;
        check.message = QStringLiteral("\"%1\" cannot be read: %2.").arg(file, plainWords(error));
        return check;
    };
    if (!db.isOpen())
        return failedWith(db.error());
    QSqlQuery version = db.query(QStringLiteral("PRAGMA user_version"));
    if (!db.run(version) || !version.next())
        return failedWith(db.error());
    check.version = version.value(0).toInt();
    version.finish();
    // Asked before the tables are looked for: a newer schema may have other tables, and should be
    // reported as too new rather than as no journal.
    if (check.version > schemaVersion())
        return refuse(JournalCheck::TooNew, QStringLiteral("\"%1\" was written by a newer version of TW Hexaloom, "
                                                           "and this version cannot read it."));
    // 0 is what SQLite reports for a database whose user_version was not set.
    if (check.version == 0)
        return refuse(JournalCheck::NotAJournal, notAJournal);
    for (const QString &table : requiredTables()) {
        QSqlQuery exists = db.query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"));
        exists.addBindValue(table);
        if (!db.run(exists))
            return failedWith(db.error());
        if (!exists.next())
            return refuse(JournalCheck::NotAJournal, notAJournal);
    }
    if (whole) {
        QSqlQuery pages = db.query(QStringLiteral("PRAGMA quick_check"));
        if (!db.run(pages))
            return failedWith(db.error());
        // quick_check returns the single row "ok" when it finds nothing, else rows that describe
        // the problems.
        if (!pages.next() || pages.value(0).toString() != QLatin1String("ok"))
            return refuse(JournalCheck::Damaged, damaged);
    }
    // With no readings max() is null, its text is empty, and `newest` becomes an invalid time
    // while the verdict is still Sound.
    QSqlQuery count = db.query(QStringLiteral("SELECT count(*), max(created_utc) FROM readings"));
    if (!db.run(count) || !count.next())
        return failedWith(db.error());
    check.readings = count.value(0).toLongLong();
    check.newest = QDateTime::fromString(count.value(1).toString(), Qt::ISODateWithMs);
    check.verdict = JournalCheck::Sound;
    return check;
}

QList<BackupInfo> listBackups(const QString &journalPath)
{
    QList<BackupInfo> backups;
    const QDir folder(backupsFolder(journalPath));
    for (const QString &fileName : folder.entryList(QDir::Files)) {
        const std::optional<BackupName> name = parseBackupName(journalPath, fileName);
        if (!name)
            continue;
        const QString path = folder.filePath(fileName);
        // Copies that fail the check are listed too, with their verdict. The check without the
        // pages keeps the list quick, so Sound here says less than it does in privateCopyOf().
        backups.append({path, *name, checkJournalCopy(path, false)});
    }
    std::sort(backups.begin(), backups.end(), [](const BackupInfo &a, const BackupInfo &b) {
        return a.name.made != b.name.made ? a.name.made > b.name.made : a.path > b.path;
    });
    return backups;
}

// Returns the path of a fresh copy beside the journal, which the caller then owns, or an empty
// string with the reason in *why, which must not be null. The source gets the full check first.
QString privateCopyOf(const QString &source, const QString &journalPath, QString *why)
{
    const JournalCheck check = checkJournalCopy(source, true);
    if (check.verdict != JournalCheck::Sound) {
        *why = check.message;
        return QString();
    }
    const QFileInfo journal(journalPath);
    if (!makePrivateFolder(journal.absolutePath())) {
        *why = QStringLiteral("The journal's folder \"%1\" cannot be made.").arg(shown(journal.absolutePath()));
        return QString();
    }
    // The marker holds the journal's file name, so that copies being made for another journal in
    // the folder are not touched.
    removeStaleParts(journal.absolutePath(), journal.fileName() + QStringLiteral(".copy-"),
                     QDateTime::currentDateTime());
    QString copy = journal.absoluteDir().filePath(journal.fileName() + QStringLiteral(".copy-") + randomPart());
    ReadOnlyConnection db(source);
    // VACUUM INTO reads through SQLite, so changes still in the source's log are in the copy,
    // which a plain file copy would miss. A connection that did not open takes the same marker, as
    // db.error() has the words for both cases.
    QString failure = db.isOpen() ? vacuumInto([&](QSqlQuery &query) { return db.run(query); },
                                               db.query(QStringLiteral("VACUUM INTO ?")), copy)
                                  : QStringLiteral("error");
    if (failure == QLatin1String("error"))
        failure = plainWords(db.error());
    if (!failure.isEmpty()) {
        *why = QStringLiteral("\"%1\" cannot be copied beside the journal: %2.").arg(shown(source), failure);
        return QString();
    }
    return copy;
}

// The steps that can fail without touching the journal come first: the folder, the check and the
// copy. Only then is the journal closed and moved, and each failure after that removes the copy
// and calls reopen().
RestoreResult restoreFromBackup(Journal &journal, const QString &backupPath, const QDateTime &now)
{
    const QString journalPath = journal.path();
    const QString backups = backupsFolder(journalPath);
    if (!makePrivateFolder(backups))
        return {false,
                QStringLiteral("The backups folder \"%1\" cannot be made: nothing was changed.").arg(shown(backups)),
                QString()};
    QString why;
    const QString copy = privateCopyOf(backupPath, journalPath, &why);
    if (copy.isEmpty())
        return {false, why + QStringLiteral(" Nothing was changed."), QString()};
    const qint64 readings = checkJournalCopy(copy, false).readings;

    // The journal is closed, so that its log is folded into it, and set aside whole.
    const bool wasOpen = journal.isAvailable();
    // Whether the journal was open is noted before this, as a failed restore opens it again only
    // if it was.
    journal.close();
    const QString aside = freeBackupPath(journalPath, BackupKind::BeforeRestore, now, 0);
    const auto reopen = [&] {
        if (wasOpen)
            journal.open();
    };
    if (anyExists(journalPath)) {
        // QDir::rename() does not overwrite an existing file, so an earlier copy set aside cannot
        // be lost here.
        if (!QDir().rename(journalPath, aside)) {
            QFile::remove(copy);
            reopen();
            return {
                false,
                QStringLiteral("The journal \"%1\" cannot be set aside: nothing was changed.").arg(shown(journalPath)),
                QString()};
        }
        // SQLite finds these files by the database's name. Left behind, an old log could be
        // applied to the restored journal, and the one set aside would lack the changes in it.
        for (const QString &suffix : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            if (anyExists(journalPath + suffix))
                QDir().rename(journalPath + suffix, aside + suffix);
        }
    }
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(journalPath).constData()) != 0) {
        // The journal goes back where it was.
        QDir().rename(aside, journalPath);
        QFile::remove(copy);
        reopen();
        return {false, QStringLiteral("The backup cannot be put in place of the journal: nothing was changed."),
                QString()};
    }
    syncToDisk(journalPath);
    // Opened even when it was closed before, since the result tells whether the restored file can
    // be used.
    const OpenResult opened = journal.open();
    QString message = QStringLiteral("The journal was restored from \"%1\", with %2 readings.")
                          .arg(shown(backupPath), groupedNumber(readings));
    if (anyExists(aside))
        message += QStringLiteral(" The journal it replaced was kept as \"%1\".").arg(shown(aside));
    if (!opened.message.isEmpty())
        message += QLatin1Char(' ') + opened.message;
    // Success means that the journal opened, not just that the file was put in place. The last
    // field is empty when there was no journal to set aside.
    return {journal.isAvailable(), message, anyExists(aside) ? aside : QString()};
}

} // namespace hexaloom::journal
