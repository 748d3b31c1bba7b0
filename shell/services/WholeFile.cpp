/*
 * Replaces a file by writing the new bytes to a temporary file in the same folder and renaming
 * that over the target. writeWholeFile settles the real target, then creates the temporary, sets
 * its mode, writes, syncs, closes and renames, in that order. The first error is kept, skips the
 * steps that depend on it and ends in the temporary's removal and a reason in words. A separate
 * check tells whether a path lies within a folder.
 */
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaloom::inline services {

QString fileErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("the disk is full");
    case EFBIG: return QStringLiteral("the file is larger than the system allows there");
    case EACCES:
    case EPERM: return QStringLiteral("there is no permission to write there");
    case EROFS: return QStringLiteral("the disk is read-only");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("the folder does not exist");
    case EIO: return QStringLiteral("the disk could not be written");
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

namespace {

// The result is false every time, so a caller can give the reason and leave in one statement;
// reason may be null.
bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// Opens a new file of a name nobody uses beside target; -1 with errno on failure.
int createBeside(const QByteArray &target, QByteArray *temporary, mode_t mode)
{
    // For /home/a/x.pdf the temporary is /home/a/.x.pdf.part- and a random number in base 36.
    // Sharing the folder lets the later rename replace the target in one step.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = folder + '.' + name + ".part-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        int fd;
        do {
            // The usual permissions are 0666 as the process's mask makes them for a new file.
            fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
        } while (fd < 0 && errno == EINTR);
        // O_EXCL gives EEXIST when the name is taken, even by a link; only then is another name
        // worth trying.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A write of zero bytes sets no errno, so one is set here for the caller to report.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

bool isInsideFolder(const QString &path, const QString &folder)
{
    const QString within = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    if (within.isEmpty())
        return false;
    const QFileInfo file(path);
    // An existing file is resolved through its links first; one that is not there yet is judged by
    // its folder.
    const QString at = file.exists() ? QFileInfo(file.canonicalFilePath()).absolutePath()
                                     : QFileInfo(file.absolutePath()).canonicalFilePath();
    // The added slash keeps /a/journal2 from counting as inside /a/journal.
    return !at.isEmpty() && (at == within || at.startsWith(within + QLatin1Char('/')));
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason, FileAccess access)
{
    QString targetPath = QFileInfo(path).absoluteFilePath();
    struct stat existing;
    const bool exists = ::stat(QFile::encodeName(targetPath).constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return fail(reason, QStringLiteral("it is not a regular file"));
    // A link to a file: the file it names is the one written.
    if (exists && QFileInfo(targetPath).isSymLink())
        targetPath = QFileInfo(targetPath).canonicalFilePath();
    const QByteArray target = QFile::encodeName(targetPath);

    QByteArray temporary;
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    const int fd = createBeside(target, &temporary, ownerOnly ? S_IRUSR | S_IWUSR : 0666);
    if (fd < 0)
        return fail(reason, fileErrorText(errno));
    int error = 0;
    // The mask may have taken bits from the mode given to open, so fchmod sets them exactly,
    // before any content is written.
    if (ownerOnly) {
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
            error = errno;
    } else if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        error = errno;
    }
    if (!error && !writeAll(fd, bytes))
        error = errno;
    // A disk that fills up may say so only when the data reaches it. A file
    // system that cannot sync (EINVAL) has nothing to report.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    // The descriptor is closed even after an error, but a failure here never replaces an earlier
    // one.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    // Until this point the target has not been touched.
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    // The error was copied out of errno, which unlink may change.
    if (error) {
        ::unlink(temporary.constData());
        return fail(reason, fileErrorText(error));
    }
    return true;
}

} // namespace hexaloom::inline services
