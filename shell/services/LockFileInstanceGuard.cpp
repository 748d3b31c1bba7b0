#include "LockFileInstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaloom::inline services {

LockFileInstanceGuard::LockFileInstanceGuard(const QStringList &lockPaths)
    : m_paths(lockPaths)
{}

LockFileInstanceGuard::~LockFileInstanceGuard()
{
    release();
}

namespace {

// The lock file's own text: who holds it, for a person who looks. The lock
// itself is the system's file lock on it, which ends with the process.
QByteArray ownerText()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

// Whether the path still names the file open at fd.
bool namesFile(const QByteArray &path, int fd)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

int openNoInterrupt(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool lockNow(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// An existing file at the lock's place that can be a lock: a regular file of ours.
bool canBeLock(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

LockFileInstanceGuard::Outcome LockFileInstanceGuard::take(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return Outcome::Unusable;
    // A few rounds: another copy may be removing a stale lock, or making its own, meanwhile.
    for (int round = 0; round < 50; ++round) {
        int fd = openNoInterrupt(name, O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            // Ours, unless a copy that took the new, still empty file for a stale
            // one removes it before we lock it: then the round starts again.
            if (!lockNow(fd) || !namesFile(name, fd)) {
                ::close(fd);
                continue;
            }
            // Who holds it, for a person; on a full disk it stays empty and still locks.
            const QByteArray text = ownerText();
            [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), size_t(text.size()));
            m_fd = fd;
            m_held = name;
            return Outcome::Taken;
        }
        if (errno != EEXIST)
            return Outcome::Unusable; // no such folder, no right to write, no room for a file
        fd = openNoInterrupt(name, O_RDONLY | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;             // removed meanwhile
            return Outcome::Unusable; // a link, or someone else's
        }
        if (!canBeLock(fd)) {
            ::close(fd);
            return Outcome::Unusable; // a folder or a pipe in the way: left alone
        }
        if (!lockNow(fd)) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Outcome::Held : Outcome::Unusable;
        }
        // Nobody holds it: whatever it says, its copy has ended (or it never was a lock).
        if (namesFile(name, fd))
            ::unlink(name.constData());
        ::close(fd);
    }
    return Outcome::Unusable;
}

bool LockFileInstanceGuard::isHeld(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = openNoInterrupt(name, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool held = false;
    if (canBeLock(fd)) {
        if (lockNow(fd))
            ::flock(fd, LOCK_UN);
        else
            held = errno == EWOULDBLOCK;
    }
    ::close(fd);
    return held;
}

bool LockFileInstanceGuard::anotherRunning()
{
    if (m_tried)
        return m_refused;
    m_tried = true;
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        switch (take(m_paths.at(i))) {
        case Outcome::Held: m_refused = true; return true;
        case Outcome::Unusable: continue; // the next folder
        case Outcome::Taken:
            // A copy that found this folder unusable when it started holds a
            // later one: it is the one running.
            for (qsizetype j = i + 1; j < m_paths.size(); ++j) {
                if (isHeld(m_paths.at(j))) {
                    release();
                    m_refused = true;
                    return true;
                }
            }
            return false;
        }
    }
    // No folder can hold a lock at all: the suite starts, unguarded, rather
    // than claim that a copy runs when none may.
    return false;
}

void LockFileInstanceGuard::release()
{
    if (m_fd < 0)
        return;
    if (namesFile(m_held, m_fd))
        ::unlink(m_held.constData());
    ::close(m_fd);
    m_fd = -1;
    m_held.clear();
}

namespace {

// The home folder: $HOME as Qt reads it, or the user database's when it is unset.
QString homeFolder()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QDir::homePath();
    if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir)
        return QFile::decodeName(user->pw_dir);
    return QDir::homePath();
}

} // namespace

QStringList lockPaths(const QString &home, const QString &runtime, const QString &cache, const QString &temp)
{
    const QString hostLock = QStringLiteral("/tw-hexaloom-") + QSysInfo::machineHostName() + QStringLiteral(".lock");
    QStringList paths;
    // The same for every start of this user, whatever its runtime folder: a copy
    // started with another one still meets the lock of the first here.
    if (!home.isEmpty())
        paths << QDir::cleanPath(home + QStringLiteral("/.cache")) + hostLock;
    if (!runtime.isEmpty())
        paths << QDir::cleanPath(runtime) + QStringLiteral("/tw-hexaloom.lock");
    if (!cache.isEmpty())
        paths << QDir::cleanPath(cache) + hostLock;
    paths << QDir::cleanPath(temp) + QStringLiteral("/tw-hexaloom-") + QString::number(::geteuid()) +
                 QStringLiteral(".lock");
    paths.removeDuplicates();
    return paths;
}

QStringList defaultLockPaths()
{
    const QString home = homeFolder();
    // The first place needs its folder; a new account may not have one yet.
    if (!home.isEmpty())
        ::mkdir(QFile::encodeName(home + QStringLiteral("/.cache")).constData(), 0700);
    return lockPaths(home, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                     QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), QDir::tempPath());
}

} // namespace hexaloom::inline services
