#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace hexaloom::inline services {

// Files that a user or a damaged installation may have replaced by anything:
// only a regular file is read, only up to a bound, and nothing waits.

// What tells one version of a file from another.
struct FileStamp {
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of a regular file of at most maxBytes (following links); nullopt
// when the path is missing, something else (a folder, a pipe, a device) or larger.
std::optional<FileStamp> regularFileStamp(const QString &path, qint64 maxBytes);

// The whole of a regular file of at most maxBytes; nullopt as above. Opening a
// pipe does not wait for a writer.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

// Whether a reader that opens the path itself may be given it: the path is
// missing, or names a regular file of at most maxBytes.
bool missingOrRegularFile(const QString &path, qint64 maxBytes);

} // namespace hexaloom::inline services
