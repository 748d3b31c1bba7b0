#include "SavedReading.h"

#include <cstring>
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace hexaloom::savedreading {

namespace {

constexpr qsizetype kChunkBytes = 4096;

// Appends the decoded form of one stored byte.
inline void appendDecoded(QByteArray &decoded, char stored)
{
    const int code = static_cast<unsigned char>(stored) - kSavedReadingShift;
    if (code >= 0)
        decoded.append(char(code));
}

// A regular file open for reading, closed when it goes out of scope.
// On Unix the path is opened without blocking and the open file itself is
// checked, so a pipe swapped in after any earlier look can never stall the
// window, and a folder or a device is never read.
class RegularFile {
public:
    explicit RegularFile(const QString &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const;
    // Up to size bytes; 0 or less at the end of the file or on an error.
    qint64 read(char *data, qint64 size);

private:
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    QFile m_file;
#endif
};

#ifdef Q_OS_UNIX

RegularFile::RegularFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0'))
        return;
    do {
        m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return;
    struct stat info;
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
    }
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RegularFile::isOpen() const
{
    return m_fd >= 0;
}

qint64 RegularFile::read(char *data, qint64 size)
{
    ssize_t n;
    do {
        n = ::read(m_fd, data, size_t(size));
    } while (n < 0 && errno == EINTR);
    return n;
}

#else

RegularFile::RegularFile(const QString &path)
{
    if (QFileInfo(path).isFile()) {
        m_file.setFileName(path);
        m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
}

RegularFile::~RegularFile() = default;

bool RegularFile::isOpen() const
{
    return m_file.isOpen();
}

qint64 RegularFile::read(char *data, qint64 size)
{
    return m_file.read(data, size);
}

#endif

} // namespace

QString Decode_SavedLine(QByteArrayView stored)
{
    QByteArray decoded;
    decoded.reserve(stored.size());
    for (char c : stored)
        appendDecoded(decoded, c);
    // The shifted-down codes are 8-bit characters; the values the import
    // looks for are plain ASCII.
    return QString::fromLatin1(decoded);
}

std::optional<QByteArray> encodeSavedLine(QStringView text)
{
    QByteArray stored;
    stored.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode();
        if (code < 0x20 || code + kSavedReadingShift > 0xFF)
            return std::nullopt;
        stored.append(char(code + kSavedReadingShift));
    }
    return stored;
}

bool hasNumExtension(QStringView path)
{
    return path.endsWith(QLatin1String("num"), Qt::CaseSensitive);
}

SavedReading readSavedReading(const QString &path)
{
    std::array<QByteArray, kSavedLineCount> decoded;
    RegularFile file(path);
    if (file.isOpen()) {
        char chunk[kChunkBytes];
        int line = 0;
        bool afterCr = false; // an LF right after a CR belongs to the line end
        qsizetype budget = kSavedReadingMaxBytes;
        while (line < kSavedLineCount && budget > 0) {
            const qint64 n = file.read(chunk, qMin<qsizetype>(kChunkBytes, budget));
            if (n <= 0)
                break;
            budget -= qsizetype(n);
            const char *p = chunk;
            const char *const end = chunk + n;
            while (p < end && line < kSavedLineCount) {
                if (afterCr) {
                    afterCr = false;
                    if (*p == '\n') {
                        ++p;
                        continue;
                    }
                }
                if (*p == '\r') {
                    ++line;
                    afterCr = true;
                    ++p;
                    continue;
                }
                QByteArray &current = decoded[line];
                if (current.size() >= kSavedLineMaxChars) {
                    // The line is full: skip straight to its end.
                    const void *cr = std::memchr(p, '\r', size_t(end - p));
                    p = cr ? static_cast<const char *>(cr) : end;
                    continue;
                }
                appendDecoded(current, *p);
                ++p;
            }
        }
    }

    SavedReading reading;
    for (int i = 0; i < kSavedLineCount; ++i)
        reading.lines[i] = QString::fromLatin1(decoded[i]);
    return reading;
}

} // namespace hexaloom::savedreading
