/*
 * Lets a path through only when it names a regular file within the caller's size bound. One shared
 * check, stampOf, decides this for all three entry points. Two of them ask it about the path; the
 * reader opens the file first and asks about the open descriptor, so the file checked is the file
 * read.
 */
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaloom::inline services {

namespace {

std::optional<FileStamp> stampOf(const struct stat &info, qint64 maxBytes)
{
    // A file of exactly maxBytes still passes.
    if (!S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return std::nullopt;
    // Seconds and nanoseconds become one number, so 2 s and 5 ns give 2000000005, and two writes
    // within the same second can still differ.
    return FileStamp{qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                     quint64(info.st_dev), quint64(info.st_ino)};
}

} // namespace

std::optional<FileStamp> regularFileStamp(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0)
        return std::nullopt;
    return stampOf(info, maxBytes);
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return std::nullopt;
    int fd;
    do {
        // Non-blocking, so that opening a pipe never waits for a writer.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    std::optional<QByteArray> content;
    if (::fstat(fd, &info) == 0 && stampOf(info, maxBytes)) {
        // The file may grow while it is read: never more than the bound.
        QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            // Zero is the end of the file, reached early when it has shrunk since fstat.
            if (n <= 0)
                break;
            got += n;
        }
        // If a file of 100 bytes shrank to 60, this cuts off the last 40, which were never
        // initialized.
        bytes.truncate(got);
        content = bytes;
    }
    ::close(fd);
    return content;
}

bool missingOrRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // Only ENOENT counts as missing; a path that cannot be looked at for another reason, such as a
    // folder without search permission, gives false.
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT;
    return stampOf(info, maxBytes).has_value();
}

} // namespace hexaloom::inline services
