#include "JournalFile.h"

#include "JournalBackup.h"
#include "JournalSchema.h"
#include "PrivateFiles.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaloom::journal {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// SQLite's result codes (the low byte of the extended ones) that say the file
// itself is bad, not that it is busy, read-only or out of space.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// SQLite's result code, without the detail of its extended form; 0 when there is none.
int resultCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : 0;
}

bool isDamage(const QSqlError &error)
{
    const int code = resultCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

} // namespace

// What went wrong, in the user's words where SQLite's code says it plainly.
QString plainWords(const QSqlError &error)
{
    switch (resultCode(error)) {
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return QStringLiteral("there is no permission to use the journal file");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("another copy of TW Hexaloom kept the journal busy");
    case 7: return QStringLiteral("there is not enough memory");             // SQLITE_NOMEM
    case 8: return QStringLiteral("the journal file may not be written");    // SQLITE_READONLY
    case 10: return QStringLiteral("the disk could not be read or written"); // SQLITE_IOERR
    case kSqliteCorrupt:
    case kSqliteNotADatabase: return QStringLiteral("the journal file is damaged");
    case 13: return QStringLiteral("the disk is full");                  // SQLITE_FULL
    case 14: return QStringLiteral("the journal file cannot be opened"); // SQLITE_CANTOPEN
    default: return error.text();
    }
}

namespace {

// Several journals may be open at once (the tests open many), each on its own connection.
QString uniqueConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("hexaloom-journal-%1").arg(counter.fetchAndAddRelaxed(1));
}

QSqlDatabase database(const QString &connection)
{
    return QSqlDatabase::database(connection, false);
}

QString asideStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

bool anyExists(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// The journal holds names, questions and notes: its folder and its files are
// for their owner alone, whatever the process's mask says.
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

} // namespace

bool makePrivateFolder(const QString &folder)
{
    QStringList missing;
    for (QString at = folder; !anyExists(at);) {
        missing.prepend(at);
        const QString up = QFileInfo(at).absolutePath();
        if (up == at)
            break;
        at = up;
    }
    for (const QString &made : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(made).constData(), kPrivateFolder) != 0 && errno != EEXIST)
            return false;
    }
    const QByteArray name = QFile::encodeName(folder);
    struct stat info;
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), info.st_mode & 07700);
    return true;
}

namespace {

// Takes the rights of everybody else from the journal's files that are ours:
// the journal, its log and the log's index, and the copies set aside, as an
// earlier version left them. Links are not followed.
void makeFilesPrivate(const QString &journalPath)
{
    const QFileInfo journal(journalPath);
    const QDir folder = journal.absoluteDir();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.startsWith(journal.fileName()))
            continue;
        const QByteArray name = QFile::encodeName(folder.filePath(entry));
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
            ::fchmod(fd, info.st_mode & 07700);
        ::close(fd);
    }
}

} // namespace

// The journal that SQLite builds in a file made so, and the log and index it
// keeps beside it, take its rights from it.
bool createPrivateFile(const QString &path)
{
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    kPrivateFile);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool syncToDisk(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    // The new name itself lasts only once the folder's entry is on the disk.
    const int dir =
        ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        synced = ::fsync(dir) == 0 && synced;
        ::close(dir);
    }
    return synced;
}

JournalFile::JournalFile(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath())
    , m_connection(uniqueConnectionName())
{}

JournalFile::~JournalFile()
{
    close();
}

void JournalFile::setProblemHandler(std::function<void(const OpenResult &)> handler)
{
    m_problemHandler = std::move(handler);
}

// --- connections and statements ---

bool JournalFile::connectTo(const QString &connection, const QString &file, bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection);
    db.setDatabaseName(file);
    // Another copy writing at the same moment is waited for briefly instead of failing at once.
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000;QSQLITE_OPEN_READONLY")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (db.open())
        return true;
    m_lastError = plainWords(db.lastError());
    return false;
}

void JournalFile::disconnect(const QString &connection)
{
    if (!QSqlDatabase::contains(connection))
        return;
    database(connection).close();
    QSqlDatabase::removeDatabase(connection);
}

void JournalFile::close()
{
    // The next session finds that this one closed the file: its check is not due for that.
    if (m_available)
        setStateValue(QStringLiteral("session"), QStringLiteral("closed"));
    disconnect(m_connection);
    m_available = false;
    m_damageSeen = false;
    m_checkDue = false;
    m_toCheck.clear();
    m_status = OpenResult{};
}

void JournalFile::noteError(const QSqlError &error)
{
    m_lastError = plainWords(error);
    m_damageSeen = m_damageSeen || isDamage(error);
}

QSqlQuery JournalFile::preparedOn(const QString &connection, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database(connection));
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        noteError(query.lastError());
        return query;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query;
}

QSqlQuery JournalFile::prepared(const QString &sql, const QVariantList &values)
{
    return preparedOn(m_connection, sql, values);
}

bool JournalFile::exec(QSqlQuery &query)
{
    // A statement that failed to prepare keeps that error.
    if (query.lastError().isValid())
        return false;
    if (query.exec())
        return true;
    noteError(query.lastError());
    return false;
}

bool JournalFile::execOn(const QString &connection, const QString &sql)
{
    QSqlQuery query = preparedOn(connection, sql);
    return exec(query);
}

bool JournalFile::exec(const QString &sql)
{
    return execOn(m_connection, sql);
}

bool JournalFile::inTransactionOn(const QString &connection, const std::function<bool()> &body)
{
    // IMMEDIATE takes the write lock at once, so that a second writer waits
    // instead of failing half-way through.
    if (!execOn(connection, QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (body() && execOn(connection, QStringLiteral("COMMIT")))
        return true;
    // What failed is what the user is told: the rollback, which finds no
    // transaction where SQLite has ended it itself, must not take its place.
    const QString first = m_lastError;
    execOn(connection, QStringLiteral("ROLLBACK"));
    m_lastError = first;
    return false;
}

bool JournalFile::inTransaction(const std::function<bool()> &body)
{
    return inTransactionOn(m_connection, body);
}

// --- opening ---

OpenResult JournalFile::unavailable(const QString &reason)
{
    disconnect(m_connection);
    m_available = false;
    m_status = {JournalStatus::Unavailable,
                QStringLiteral("The journal cannot be kept in \"%1\": %2. Readings can still be cast, but they are "
                               "not saved in the journal.")
                    .arg(QDir::toNativeSeparators(m_path), reason),
                QString()};
    return m_status;
}

OpenResult JournalFile::open()
{
    close();
    if (!QSqlDatabase::isDriverAvailable(kDriver))
        return unavailable(QStringLiteral("the SQLite driver of Qt (libqt6sql6-sqlite) is not installed"));

    const QFileInfo info(m_path);
    if (!makePrivateFolder(info.absolutePath()))
        return unavailable(QStringLiteral("its folder cannot be created"));
    makeFilesPrivate(m_path);

    if (!anyExists(m_path)) {
        setAsideOrphans();
        const Made made = createFresh();
        if (made == Made::Failed)
            return unavailable(QStringLiteral("a new journal cannot be written there"));
        if (made == Made::Created) {
            if (!connectTo(m_connection, m_path) || !setPragmas())
                return unavailable(QStringLiteral("the new journal cannot be opened"));
            m_available = true;
            m_status = {JournalStatus::Created, QString(), QString()};
            startSession();
            return m_status;
        }
        // Another copy put its new journal in place meanwhile: this one opens it.
    }

    const Found found = inspectExisting();
    if (found == Found::Sound) {
        m_available = true;
        m_status = {JournalStatus::Opened, QString(), QString()};
        startSession();
        return m_status;
    }
    if (found == Found::CannotOpen)
        return unavailable(QStringLiteral("the file cannot be opened or written (%1)").arg(m_lastError));
    return replaceFile(found);
}

JournalFile::Found JournalFile::inspectExisting()
{
    const QFileInfo info(m_path);
    // Only a file can be a journal; an empty one was never written by us, since a
    // new journal comes into place whole.
    if (!info.isFile() || info.size() == 0)
        return Found::NotAJournal;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return Found::CannotOpen;
    if (file.read(16) != QByteArray("SQLite format 3", 16))
        return Found::NotAJournal;
    file.close();

    rollBackLeftTransaction();
    // The checks read through a read-only connection: one that writes would fold the
    // log into the file, or empty a log it cannot read, when it closes. A file put
    // aside is kept as it was found, log and all.
    if (!connectTo(m_connection, m_path, true))
        return Found::CannotOpen;
    const Found found = checkStructure();
    disconnect(m_connection);
    if (found != Found::Sound)
        return found;

    if (!connectTo(m_connection, m_path))
        return Found::CannotOpen;
    m_damageSeen = false;
    const std::optional<int> fileVersion = readVersion();
    if (!fileVersion)
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    // SQLite opens a file it may not write read-only without a word (and grants it a
    // write lock): a write that changes nothing finds out, so that such a journal is
    // unavailable rather than failing at the first save.
    if (!exec(QStringLiteral("DELETE FROM readings WHERE 0")))
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    m_backupProblem.clear();
    if (*fileVersion < schemaVersion() && m_backupBeforeMigration) {
        // A copy as the earlier version left it, should the user want it back.
        const QString lastError = m_lastError;
        m_backupProblem = backupBeforeMigration(*this, *fileVersion, now()).message;
        m_lastError = lastError;
        m_damageSeen = false;
    }
    if (!migrate(m_connection, *fileVersion) || !setPragmas())
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    return Found::Sound;
}

void JournalFile::rollBackLeftTransaction()
{
    // A rollback journal beside the file is left by a process that ended in the
    // middle of a change made in that mode (the steps of a migration are), or by a
    // disk that filled up during it. Only a connection that may write can roll it
    // back, and until then no connection can read the file. Rolled back, the file
    // is as it was before that change, as any copy of SQLite would make it: a
    // migration cut off takes up again after the last step it finished, and a
    // damaged file goes aside whole. (A write-ahead log needs no such thing: a
    // read-only connection reads what it holds.)
    if (!anyExists(m_path + QStringLiteral("-journal")))
        return;
    const QString connection = m_connection + QStringLiteral("-rollback");
    if (connectTo(connection, m_path)) {
        QSqlQuery look = preparedOn(connection, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        exec(look);
        look.finish();
    }
    disconnect(connection);
    // What this found, the checks find again and tell.
    m_damageSeen = false;
    m_lastError.clear();
}

std::optional<int> JournalFile::readVersion()
{
    QSqlQuery version = prepared(QStringLiteral("PRAGMA user_version"));
    if (!exec(version) || !version.next())
        return std::nullopt;
    return version.value(0).toInt();
}

JournalFile::Found JournalFile::checkStructure()
{
    m_damageSeen = false;
    const std::optional<int> fileVersion = readVersion();
    if (!fileVersion)
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    if (*fileVersion > schemaVersion())
        return Found::TooNew;

    // Only the header and the list of tables are read here: the check of every
    // page waits until after the journal is in use (checkStep), so that opening
    // costs the same for a hundred readings as for a hundred thousand.
    if (fileVersion == 0)
        return Found::NotAJournal;
    for (const QString &table : requiredTables()) {
        QSqlQuery exists = prepared(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"), {table});
        if (!exec(exists))
            return m_damageSeen ? Found::Damaged : Found::CannotOpen;
        if (!exists.next())
            return Found::NotAJournal;
    }
    return Found::Sound;
}

bool JournalFile::migrate(const QString &connection, int fromVersion)
{
    const QList<QStringList> &steps = schemaSteps();
    for (int version = fromVersion; version < int(steps.size()); ++version) {
        const bool done = inTransactionOn(connection, [&] {
            for (const QString &statement : steps.at(version)) {
                if (!execOn(connection, statement))
                    return false;
            }
            // A pragma takes no bound value; the number is ours.
            return execOn(connection, QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        });
        if (!done)
            return false;
    }
    return true;
}

bool JournalFile::setPragmas()
{
    // The write-ahead log keeps the file whole when the process dies in a save, and
    // readers never wait for a writer. NORMAL syncs the log at checkpoints, not at
    // each commit: a reading whose save returned survives the process being killed,
    // and a power cut can take the last few saves but never damages the file. (FULL,
    // a sync per commit, costs 4 to 8 ms a save on an ordinary disk.)
    QSqlQuery mode = prepared(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (!exec(mode))
        return false;
    mode.finish();
    return exec(QStringLiteral("PRAGMA synchronous = NORMAL")) && exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

JournalFile::Made JournalFile::createFresh()
{
    removeStaleTemporaries();
    // Built under a name of its own and put in place once complete, so that the
    // journal's path never holds a half-made journal, and two copies making one
    // at the same moment (two machines sharing a home folder) never touch each
    // other's.
    const QString temporary = m_path + QStringLiteral(".new.") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString connection = m_connection + QStringLiteral("-new");
    bool made = createPrivateFile(temporary) && connectTo(connection, temporary) && migrate(connection, 0);
    if (made) {
        // Switching a journal to the write-ahead log needs it to itself: done
        // here, before any other copy can open it, the file comes into place in
        // that mode, and nobody has to switch it.
        QSqlQuery mode = preparedOn(connection, QStringLiteral("PRAGMA journal_mode = WAL"));
        made = exec(mode) && mode.next() && mode.value(0).toString() == QLatin1String("wal");
    }
    disconnect(connection);
    const Made placed = made ? placeNew(temporary) : Made::Failed;
    if (placed != Made::Created) {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    }
    return placed;
}

JournalFile::Made JournalFile::placeNew(const QString &temporary)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(m_path);
    // Never over a journal that another copy put there meanwhile.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Made::Created;
    if (errno == EEXIST)
        return Made::AlreadyThere;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return Made::Failed;
    // A file system that cannot rename without replacing: a second name, then
    // the first one goes.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Made::Created;
    }
    if (errno == EEXIST)
        return Made::AlreadyThere;
    if (anyExists(m_path))
        return Made::AlreadyThere;
    return ::rename(from.constData(), to.constData()) == 0 ? Made::Created : Made::Failed;
}

void JournalFile::removeStaleTemporaries()
{
    // Left by a start that died while making a journal: never held a reading. One
    // as young as a start takes may be another copy's, at work on it right now.
    const QFileInfo journal(m_path);
    const QDir folder = journal.absoluteDir();
    const QString prefix = journal.fileName() + QStringLiteral(".new");
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(qint64{-10} * 60);
    for (const QFileInfo &left : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!left.fileName().startsWith(prefix))
            continue;
        // An earlier version made every journal under the one name ".new".
        static const QStringList earlierNames = {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                                                 QStringLiteral("-shm")};
        const bool earlierVersion = earlierNames.contains(left.fileName().mid(prefix.size()));
        if (earlierVersion || left.lastModified().toUTC() < stale)
            QFile::remove(left.filePath());
    }
}

bool JournalFile::setAside(const QString &kind, QString *asidePath)
{
    disconnect(m_connection);
    const QString base = m_path + QLatin1Char('.') + kind + QLatin1Char('-') + asideStamp();
    QString aside = base;
    // Never over an earlier file put aside, nor its logs.
    const auto taken = [](const QString &name) {
        return anyExists(name) || anyExists(name + QStringLiteral("-journal")) ||
               anyExists(name + QStringLiteral("-wal")) || anyExists(name + QStringLiteral("-shm"));
    };
    for (int n = 2; taken(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(m_path, aside))
        return false;
    // The logs and the index go with the file: a new journal must not read them.
    for (const QString &suffix : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (anyExists(m_path + suffix))
            QDir().rename(m_path + suffix, aside + suffix);
    }
    *asidePath = aside;
    return true;
}

void JournalFile::setAsideOrphans()
{
    // A log without its file (the file was moved away by hand, or a start died while
    // putting a file aside) would be read into a new journal of the same name.
    const QString stamp = asideStamp();
    for (const QString &suffix : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString orphan = m_path + suffix;
        // A journal that another copy has just put in place owns its log.
        if (!anyExists(orphan) || anyExists(m_path))
            continue;
        QString aside = orphan + QStringLiteral(".orphan-") + stamp;
        for (int n = 2; anyExists(aside); ++n)
            aside = orphan + QStringLiteral(".orphan-") + stamp + QLatin1Char('-') + QString::number(n);
        QDir().rename(orphan, aside);
    }
}

OpenResult JournalFile::replaceFile(Found found, const std::function<bool()> &carryNew)
{
    const bool tooNew = found == Found::TooNew;
    const QString file = QDir::toNativeSeparators(m_path);
    QString aside;
    if (!setAside(tooNew ? QStringLiteral("newer") : QStringLiteral("damaged"), &aside)) {
        return unavailable(tooNew ? QStringLiteral("the file was written by a newer version of TW Hexaloom and "
                                                   "cannot be moved aside")
                                  : QStringLiteral("the file is damaged or is not a journal, and it cannot be "
                                                   "moved aside"));
    }
    const QString kept = QDir::toNativeSeparators(aside);
    // A journal that another copy made in its place meanwhile is taken as it is.
    if (createFresh() == Made::Failed || !connectTo(m_connection, m_path) || !setPragmas()) {
        return unavailable(QStringLiteral("the old file was kept as \"%1\", but a new journal cannot be written "
                                          "there")
                               .arg(kept));
    }
    m_available = true;
    m_damageSeen = false;
    m_status = {JournalStatus::Created, QString(), QString()};
    startSession();

    // The readings keep their ids, so that a window showing one still finds it.
    if (carryNew && inTransaction(carryNew)) {
        m_status = {
            JournalStatus::Repaired,
            QStringLiteral("The journal file \"%1\" was found damaged, but its readings could still be read. They have "
                           "been carried into a new journal file, and the old file has been kept, "
                           "unchanged, as \"%2\".")
                .arg(file, kept),
            aside};
        return m_status;
    }

    const QString what = tooNew ? QStringLiteral("was written by a newer version of TW Hexaloom")
                                : QStringLiteral("is damaged or is not a journal");
    m_status = {tooNew ? JournalStatus::TooNew : JournalStatus::Damaged,
                QStringLiteral("The journal file \"%1\" %2. It has been kept, unchanged, as \"%3\", and a new, "
                               "empty journal has been started.")
                    .arg(file, what, kept),
                aside};
    return m_status;
}

// --- damage found in use or by the check ---

bool JournalFile::tablesReadable()
{
    // When the readings' table is sound, the damage is in the word index or
    // elsewhere: the readings are carried into the new journal and nothing is lost.
    QSqlQuery check = prepared(QStringLiteral("PRAGMA quick_check(readings)"));
    const bool sound = exec(check) && check.next() && check.value(0).toString() == QLatin1String("ok");
    check.finish();
    m_damageSeen = false;
    return sound;
}

bool JournalFile::replaceDamaged(const std::function<bool()> &readOld, const std::function<bool()> &carryNew)
{
    m_damageSeen = false;
    const bool carried = m_available && tablesReadable() && readOld && readOld();
    const OpenResult result = replaceFile(Found::Damaged, carried ? carryNew : std::function<bool()>());
    if (m_problemHandler)
        m_problemHandler(result);
    return m_available;
}

// --- the journal's notes about itself, and its check ---

std::optional<QString> JournalFile::stateValue(const QString &name)
{
    QSqlQuery query = prepared(QStringLiteral("SELECT value FROM journal_state WHERE name = ?"), {name});
    if (!exec(query))
        return std::nullopt;
    return query.next() ? query.value(0).toString() : QString();
}

bool JournalFile::setStateValue(const QString &name, const QString &value)
{
    QSqlQuery query = prepared(QStringLiteral("INSERT INTO journal_state (name, value) VALUES (?, ?) "
                                              "ON CONFLICT (name) DO UPDATE SET value = excluded.value"),
                               {name, value});
    return exec(query);
}

void JournalFile::startSession()
{
    // A new journal has nothing to check; one that a session left open (it
    // ended without closing it), or that no check has passed for a day, is
    // checked while it is in use.
    const QDateTime now = this->now().toUTC();
    if (m_status.status != JournalStatus::Opened)
        setStateValue(QStringLiteral("checked"), now.toString(Qt::ISODate));
    const QString session = stateValue(QStringLiteral("session")).value_or(QString());
    const QDateTime checked =
        QDateTime::fromString(stateValue(QStringLiteral("checked")).value_or(QString()), Qt::ISODate);
    // A time ahead of the clock (the clock was put back) counts as no check.
    m_checkDue = session == QLatin1String("open") || !checked.isValid() || checked.secsTo(now) > qint64{24} * 60 * 60 ||
                 checked > now.addSecs(qint64{60} * 60);
    setStateValue(QStringLiteral("session"), QStringLiteral("open"));
    m_toCheck.clear();
    m_damageSeen = false;
}

JournalFile::CheckStep JournalFile::checkStep()
{
    if (!m_available || !m_checkDue)
        return CheckStep::Passed;
    m_damageSeen = false;
    if (m_toCheck.isEmpty()) {
        // Every table that keeps pages of its own, the word index's included,
        // each checked with its indexes: one a step.
        QSqlQuery tables = prepared(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                   "sql NOT LIKE 'CREATE VIRTUAL TABLE%' ORDER BY name"));
        if (!exec(tables))
            return m_damageSeen ? CheckStep::Damaged : CheckStep::Passed;
        while (tables.next())
            m_toCheck << tables.value(0).toString();
        tables.finish();
        if (m_toCheck.isEmpty())
            return CheckStep::Damaged;
    }
    const QString table = m_toCheck.takeFirst();
    // A pragma takes no bound value; the name is one the file's own schema
    // gave, quoted as an identifier.
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QSqlQuery check = prepared(QStringLiteral("PRAGMA quick_check(\"%1\")").arg(quoted));
    const bool ran = exec(check);
    const bool sound = ran && check.next() && check.value(0).toString() == QLatin1String("ok");
    check.finish();
    if (!sound && (m_damageSeen || ran)) {
        m_toCheck.clear();
        return CheckStep::Damaged;
    }
    if (!sound) {
        // Busy, or out of memory: the check is left to the next session.
        m_toCheck.clear();
        m_checkDue = false;
        return CheckStep::Passed;
    }
    if (!m_toCheck.isEmpty())
        return CheckStep::More;
    m_checkDue = false;
    setStateValue(QStringLiteral("checked"), now().toUTC().toString(Qt::ISODate));
    return CheckStep::Passed;
}

} // namespace hexaloom::journal
