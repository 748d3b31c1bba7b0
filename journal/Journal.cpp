#include "Journal.h"

#include "JournalSchema.h"
#include "ReadingKinds.h"
#include "SearchQuery.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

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

// Qt binds a null string as SQL NULL; the text columns take '' instead.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// A reading's columns, in the order readRows() reads them and insertReading()
// writes them.
const QStringList kColumnList = {
    QStringLiteral("id"),           QStringLiteral("reading_key"), QStringLiteral("program"),
    QStringLiteral("created_utc"),  QStringLiteral("name"),        QStringLiteral("question"),
    QStringLiteral("cast_by_hand"), QStringLiteral("notes"),       QStringLiteral("fields"),
};
const QString kColumns = kColumnList.join(QStringLiteral(", "));

QString ownFieldsText(const Reading &reading)
{
    return QString::fromUtf8(QJsonDocument(reading.fields).toJson(QJsonDocument::Compact));
}

// The words of the program's own fields that a search finds, as its kind gives
// them, and the hexagram titles' romanisations also without their marks.
QString searchText(const Reading &reading)
{
    QString words = readingSearchText(reading);
    const QString folded = foldedTitles(words);
    if (!folded.isEmpty())
        words += QLatin1Char('\n') + folded;
    return words;
}

QJsonObject ownFieldsFrom(const QVariant &value)
{
    // A value that does not parse is ignored: the reading keeps its common fields.
    return QJsonDocument::fromJson(value.toString().toUtf8()).object();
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

// Makes the folder, and each missing folder above it, for its owner alone, and
// takes the rights of everybody else from the folder when it is ours already.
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

// Makes an empty file for its owner alone; the journal that SQLite then builds in
// it, and the log and index it keeps beside it, take these rights from it.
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

} // namespace

Journal::Journal(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath())
    , m_connection(uniqueConnectionName())
{}

Journal::~Journal()
{
    close();
}

void Journal::setProblemHandler(std::function<void(const OpenResult &)> handler)
{
    m_problemHandler = std::move(handler);
}

// --- connections and statements ---

bool Journal::connectTo(const QString &connection, const QString &file, bool readOnly)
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

void Journal::disconnect(const QString &connection)
{
    if (!QSqlDatabase::contains(connection))
        return;
    database(connection).close();
    QSqlDatabase::removeDatabase(connection);
}

void Journal::close()
{
    disconnect(m_connection);
    m_available = false;
    m_damageSeen = false;
    m_status = OpenResult{};
}

void Journal::noteError(const QSqlError &error)
{
    m_lastError = plainWords(error);
    m_damageSeen = m_damageSeen || isDamage(error);
}

QSqlQuery Journal::prepared(const QString &connection, const QString &sql, const QVariantList &values)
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

bool Journal::exec(QSqlQuery &query)
{
    // A statement that failed to prepare keeps that error.
    if (query.lastError().isValid())
        return false;
    if (query.exec())
        return true;
    noteError(query.lastError());
    return false;
}

bool Journal::exec(const QString &connection, const QString &sql)
{
    QSqlQuery query = prepared(connection, sql);
    return exec(query);
}

namespace {

// IMMEDIATE takes the write lock at once, so that a second writer waits instead of
// failing half-way through.
template <typename ExecSql, typename Body>
bool inTransaction(const ExecSql &execSql, Body body, QString *lastError)
{
    if (!execSql(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (body() && execSql(QStringLiteral("COMMIT")))
        return true;
    // What failed is what the user is told: the rollback, which finds no
    // transaction where SQLite has ended it itself, must not take its place.
    const QString first = *lastError;
    execSql(QStringLiteral("ROLLBACK"));
    *lastError = first;
    return false;
}

} // namespace

// --- opening ---

OpenResult Journal::unavailable(const QString &reason)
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

OpenResult Journal::open()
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
            return m_status;
        }
        // Another copy put its new journal in place meanwhile: this one opens it.
    }

    const Found found = inspectExisting();
    if (found == Found::Sound) {
        m_available = true;
        m_status = {JournalStatus::Opened, QString(), QString()};
        return m_status;
    }
    if (found == Found::CannotOpen)
        return unavailable(QStringLiteral("the file cannot be opened or written (%1)").arg(m_lastError));
    return replaceFile(found);
}

Journal::Found Journal::inspectExisting()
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
    if (!exec(m_connection, QStringLiteral("DELETE FROM readings WHERE 0")))
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    if (!migrate(m_connection, *fileVersion) || !setPragmas())
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    return Found::Sound;
}

std::optional<int> Journal::readVersion()
{
    QSqlQuery version = prepared(m_connection, QStringLiteral("PRAGMA user_version"));
    if (!exec(version) || !version.next())
        return std::nullopt;
    return version.value(0).toInt();
}

Journal::Found Journal::checkStructure()
{
    m_damageSeen = false;
    const std::optional<int> fileVersion = readVersion();
    if (!fileVersion)
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    if (*fileVersion > schemaVersion())
        return Found::TooNew;

    // quick_check reads every page and checks the structure of each b-tree, but not
    // that the indexes agree with their tables; it costs about 20 ms for 10,000
    // readings (bench_journal).
    QSqlQuery check = prepared(m_connection, QStringLiteral("PRAGMA quick_check"));
    if (!exec(check))
        return m_damageSeen ? Found::Damaged : Found::CannotOpen;
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
        return Found::Damaged;
    check.finish();

    if (fileVersion == 0)
        return Found::NotAJournal;
    for (const QString &table : requiredTables()) {
        QSqlQuery exists =
            prepared(m_connection, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"), {table});
        if (!exec(exists))
            return m_damageSeen ? Found::Damaged : Found::CannotOpen;
        if (!exists.next())
            return Found::NotAJournal;
    }
    return Found::Sound;
}

bool Journal::migrate(const QString &connection, int fromVersion)
{
    const QList<QStringList> &steps = schemaSteps();
    const auto execSql = [this, &connection](const QString &sql) { return exec(connection, sql); };
    for (int version = fromVersion; version < int(steps.size()); ++version) {
        const bool done = inTransaction(
            execSql,
            [&] {
                for (const QString &statement : steps.at(version)) {
                    if (!execSql(statement))
                        return false;
                }
                // A pragma takes no bound value; the number is ours.
                return execSql(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
            },
            &m_lastError);
        if (!done)
            return false;
    }
    return true;
}

bool Journal::setPragmas()
{
    // The write-ahead log keeps the file whole when the process dies in a save, and
    // readers never wait for a writer. NORMAL syncs the log at checkpoints, not at
    // each commit: a reading whose save returned survives the process being killed,
    // and a power cut can take the last few saves but never damages the file. (FULL,
    // a sync per commit, costs 4 to 8 ms a save on an ordinary disk.)
    QSqlQuery mode = prepared(m_connection, QStringLiteral("PRAGMA journal_mode = WAL"));
    if (!exec(mode))
        return false;
    mode.finish();
    return exec(m_connection, QStringLiteral("PRAGMA synchronous = NORMAL")) &&
           exec(m_connection, QStringLiteral("PRAGMA foreign_keys = ON"));
}

Journal::Made Journal::createFresh()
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
        QSqlQuery mode = prepared(connection, QStringLiteral("PRAGMA journal_mode = WAL"));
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

Journal::Made Journal::placeNew(const QString &temporary)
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

void Journal::removeStaleTemporaries()
{
    // Left by a start that died while making a journal: never held a reading. One
    // as young as a start takes may be another copy's, at work on it right now.
    const QFileInfo journal(m_path);
    const QDir folder = journal.absoluteDir();
    const QString prefix = journal.fileName() + QStringLiteral(".new");
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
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

bool Journal::setAside(const QString &kind, QString *asidePath)
{
    disconnect(m_connection);
    const QString base = m_path + QLatin1Char('.') + kind + QLatin1Char('-') + asideStamp();
    QString aside = base;
    // Never over an earlier file put aside, nor its log.
    for (int n = 2;
         anyExists(aside) || anyExists(aside + QStringLiteral("-wal")) || anyExists(aside + QStringLiteral("-shm"));
         ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(m_path, aside))
        return false;
    // The log and its index go with the file: a new journal must not read them.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (anyExists(m_path + suffix))
            QDir().rename(m_path + suffix, aside + suffix);
    }
    *asidePath = aside;
    return true;
}

void Journal::setAsideOrphans()
{
    // A log without its file (the file was moved away by hand, or a start died while
    // putting a file aside) would be read into a new journal of the same name.
    const QString stamp = asideStamp();
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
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

OpenResult Journal::replaceFile(Found found, const QList<Reading> *carried)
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

    // The readings keep their ids, so that a window showing one still finds it.
    const auto execSql = [this](const QString &sql) { return exec(m_connection, sql); };
    if (carried && inTransaction(
                       execSql,
                       [&] {
                           for (const Reading &reading : *carried) {
                               if (insertReading(reading, true) == 0)
                                   return false;
                           }
                           return true;
                       },
                       &m_lastError)) {
        m_status = {JournalStatus::Repaired,
                    QStringLiteral("The search index of the journal file \"%1\" was damaged. Its readings have "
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

// --- damage found in use ---

template <typename Op>
auto Journal::withRecovery(Op op) -> decltype(op())
{
    if (!m_available)
        return {};
    m_damageSeen = false;
    auto result = op();
    if (result || !m_damageSeen)
        return result;
    if (!recover())
        return {};
    m_damageSeen = false;
    return op();
}

bool Journal::recover()
{
    // When the tables are sound, the damage is in the word index, which is made from
    // the readings: they are carried into the new journal and nothing is lost.
    m_damageSeen = false;
    std::optional<QList<Reading>> readings;
    QSqlQuery check = prepared(m_connection, QStringLiteral("PRAGMA quick_check"));
    if (exec(check) && check.next() && check.value(0).toString() == QLatin1String("ok")) {
        check.finish();
        QSqlQuery rows = prepared(m_connection, QStringLiteral("SELECT %1 FROM readings").arg(kColumns));
        readings = readRows(rows);
    }
    check = QSqlQuery();

    const OpenResult result = replaceFile(Found::Damaged, readings ? &*readings : nullptr);
    if (m_problemHandler)
        m_problemHandler(result);
    return m_available;
}

// --- readings ---

bool Journal::writeIndexRow(qint64 id, const Reading &reading)
{
    QSqlQuery query =
        prepared(m_connection,
                 QStringLiteral("INSERT INTO readings_fts (rowid, names, question, details, notes) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {id, text(reading.name), text(reading.question), text(searchText(reading)), text(reading.notes)});
    return exec(query);
}

qint64 Journal::insertReading(const Reading &reading, bool keepId)
{
    const QString key = reading.key.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : reading.key;
    const QDateTime created = reading.created.isValid() ? reading.created : QDateTime::currentDateTimeUtc();
    // A reading put back keeps its id unless another reading has taken it meanwhile.
    bool idFree = false;
    if (keepId && reading.id > 0) {
        QSqlQuery taken = prepared(m_connection, QStringLiteral("SELECT 1 FROM readings WHERE id = ?"), {reading.id});
        if (!exec(taken))
            return 0;
        idFree = !taken.next();
    }
    const QVariantList values = {idFree ? QVariant(reading.id) : QVariant(),
                                 key,
                                 reading.program,
                                 created.toUTC().toString(Qt::ISODateWithMs),
                                 text(reading.name),
                                 text(reading.question),
                                 int(reading.castByHand),
                                 text(reading.notes),
                                 ownFieldsText(reading)};
    Q_ASSERT(values.size() == kColumnList.size());
    QStringList marks(kColumnList.size(), QStringLiteral("?"));
    QSqlQuery insert =
        prepared(m_connection,
                 QStringLiteral("INSERT INTO readings (%1) VALUES (%2) ON CONFLICT (reading_key) DO NOTHING")
                     .arg(kColumns, marks.join(QStringLiteral(", "))),
                 values);
    if (!exec(insert))
        return 0;
    if (insert.numRowsAffected() == 0) {
        // Saved before under this key: that reading stays as it is.
        QSqlQuery existing =
            prepared(m_connection, QStringLiteral("SELECT id FROM readings WHERE reading_key = ?"), {key});
        return exec(existing) && existing.next() ? existing.value(0).toLongLong() : 0;
    }
    const qint64 id = insert.lastInsertId().toLongLong();
    insert.finish();
    return writeIndexRow(id, reading) ? id : 0;
}

std::optional<qint64> Journal::save(const Reading &reading)
{
    if (!m_available)
        return std::nullopt;
    if (reading.program <= 0 || !readingAccepted(reading)) {
        m_lastError = QStringLiteral("the reading holds values the journal cannot store");
        return std::nullopt;
    }
    return withRecovery([&]() -> std::optional<qint64> {
        qint64 id = 0;
        const auto execSql = [this](const QString &sql) { return exec(m_connection, sql); };
        if (!inTransaction(
                execSql,
                [&] {
                    id = insertReading(reading, false);
                    return id != 0;
                },
                &m_lastError))
            return std::nullopt;
        return id;
    });
}

std::optional<QList<Reading>> Journal::readRows(QSqlQuery &query)
{
    if (!exec(query))
        return std::nullopt;
    QList<Reading> readings;
    while (query.next()) {
        Reading r;
        r.id = query.value(0).toLongLong();
        r.key = query.value(1).toString();
        r.program = query.value(2).toInt();
        r.created = QDateTime::fromString(query.value(3).toString(), Qt::ISODateWithMs);
        r.name = query.value(4).toString();
        r.question = query.value(5).toString();
        r.castByHand = query.value(6).toBool();
        r.notes = query.value(7).toString();
        r.fields = ownFieldsFrom(query.value(8));
        readings << r;
    }
    if (query.lastError().isValid()) { // a step that failed part-way through the rows
        noteError(query.lastError());
        return std::nullopt;
    }
    return readings;
}

namespace {

// The WHERE clause of a filter, from fixed pieces, and the values it binds.
QString whereClause(const ReadingFilter &filter, const QString &match, QVariantList *values)
{
    QStringList conditions;
    if (filter.program) {
        conditions << QStringLiteral("program = ?");
        *values << *filter.program;
    }
    if (!match.isEmpty()) {
        conditions << QStringLiteral("id IN (SELECT rowid FROM readings_fts WHERE readings_fts MATCH ?)");
        *values << match;
    }
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

std::optional<QList<Reading>> Journal::list(const ReadingFilter &filter)
{
    return withRecovery([&]() -> std::optional<QList<Reading>> {
        QVariantList values;
        const QString where = whereClause(filter, ftsQuery(filter.search), &values);
        values << filter.limit << qMax(0, filter.offset);
        QSqlQuery query = prepared(m_connection,
                                   QStringLiteral("SELECT %1 FROM readings%2 ORDER BY created_utc DESC, id DESC "
                                                  "LIMIT ? OFFSET ?")
                                       .arg(kColumns, where),
                                   values);
        return readRows(query);
    });
}

std::optional<Reading> Journal::reading(qint64 id)
{
    return withRecovery([&]() -> std::optional<Reading> {
        QSqlQuery query =
            prepared(m_connection, QStringLiteral("SELECT %1 FROM readings WHERE id = ?").arg(kColumns), {id});
        const std::optional<QList<Reading>> rows = readRows(query);
        if (!rows || rows->isEmpty())
            return std::nullopt;
        return rows->first();
    });
}

std::optional<qint64> Journal::count(const ReadingFilter &filter)
{
    return withRecovery([&]() -> std::optional<qint64> {
        QVariantList values;
        const QString where = whereClause(filter, ftsQuery(filter.search), &values);
        QSqlQuery query = prepared(m_connection, QStringLiteral("SELECT count(*) FROM readings%1").arg(where), values);
        if (!exec(query) || !query.next())
            return std::nullopt;
        return query.value(0).toLongLong();
    });
}

bool Journal::setNotes(qint64 id, const QString &notes)
{
    return withRecovery([&] {
        const auto execSql = [this](const QString &sql) { return exec(m_connection, sql); };
        return inTransaction(
            execSql,
            [&] {
                QSqlQuery update = prepared(m_connection, QStringLiteral("UPDATE readings SET notes = ? WHERE id = ?"),
                                            {text(notes), id});
                if (!exec(update) || update.numRowsAffected() != 1)
                    return false;
                QSqlQuery index =
                    prepared(m_connection, QStringLiteral("UPDATE readings_fts SET notes = ? WHERE rowid = ?"),
                             {text(notes), id});
                return exec(index);
            },
            &m_lastError);
    });
}

NotesSaved Journal::setNotes(qint64 id, const QString &notes, const QString &expected, QString *stored)
{
    QString now;
    const std::optional<bool> saved = withRecovery([&]() -> std::optional<bool> {
        bool unchanged = false;
        const auto execSql = [this](const QString &sql) { return exec(m_connection, sql); };
        const bool done = inTransaction(
            execSql,
            [&] {
                QSqlQuery current =
                    prepared(m_connection, QStringLiteral("SELECT notes FROM readings WHERE id = ?"), {id});
                if (!exec(current))
                    return false;
                if (!current.next()) {
                    m_lastError = QStringLiteral("the reading is no longer in the journal");
                    return false;
                }
                now = current.value(0).toString();
                current.finish();
                unchanged = now == expected || now == notes;
                if (!unchanged || now == notes)
                    return true; // nothing to write
                QSqlQuery update = prepared(m_connection, QStringLiteral("UPDATE readings SET notes = ? WHERE id = ?"),
                                            {text(notes), id});
                if (!exec(update))
                    return false;
                QSqlQuery index =
                    prepared(m_connection, QStringLiteral("UPDATE readings_fts SET notes = ? WHERE rowid = ?"),
                             {text(notes), id});
                return exec(index);
            },
            &m_lastError);
        if (!done)
            return std::nullopt;
        return unchanged;
    });
    if (!saved)
        return NotesSaved::Failed;
    if (!*saved) {
        if (stored)
            *stored = now;
        return NotesSaved::ChangedElsewhere;
    }
    return NotesSaved::Saved;
}

bool Journal::remove(qint64 id)
{
    return withRecovery([&] {
        const auto execSql = [this](const QString &sql) { return exec(m_connection, sql); };
        return inTransaction(
            execSql,
            [&] {
                QSqlQuery reading = prepared(m_connection, QStringLiteral("DELETE FROM readings WHERE id = ?"), {id});
                if (!exec(reading) || reading.numRowsAffected() != 1)
                    return false;
                QSqlQuery index =
                    prepared(m_connection, QStringLiteral("DELETE FROM readings_fts WHERE rowid = ?"), {id});
                return exec(index);
            },
            &m_lastError);
    });
}

bool Journal::remove(const QList<qint64> &ids, QList<Reading> *removed)
{
    QList<Reading> taken;
    const bool done = withRecovery([&] {
        taken.clear();
        return inTransaction(
            [this](const QString &sql) { return exec(m_connection, sql); },
            [&] {
                for (qint64 id : ids) {
                    QSqlQuery row = prepared(
                        m_connection, QStringLiteral("SELECT %1 FROM readings WHERE id = ?").arg(kColumns), {id});
                    const std::optional<QList<Reading>> found = readRows(row);
                    if (!found)
                        return false;
                    if (found->isEmpty())
                        continue;
                    QSqlQuery reading =
                        prepared(m_connection, QStringLiteral("DELETE FROM readings WHERE id = ?"), {id});
                    QSqlQuery index =
                        prepared(m_connection, QStringLiteral("DELETE FROM readings_fts WHERE rowid = ?"), {id});
                    if (!exec(reading) || !exec(index))
                        return false;
                    taken << found->first();
                }
                return true;
            },
            &m_lastError);
    });
    if (done && removed)
        *removed = taken;
    return done;
}

bool Journal::restore(const QList<Reading> &readings)
{
    return withRecovery([&] {
        return inTransaction([this](const QString &sql) { return exec(m_connection, sql); },
                             [&] {
                                 for (const Reading &reading : readings) {
                                     if (insertReading(reading, true) == 0)
                                         return false;
                                 }
                                 return true;
                             },
                             &m_lastError);
    });
}

} // namespace hexaloom::journal
