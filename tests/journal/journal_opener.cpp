// Opens the journal at the path given, as a start of the suite does (one of an
// earlier version is brought up to this one), and ends. It prints
// "open <status> <bytes>", the bytes being all it read and wrote, so that a test
// can kill a later run part of the way through the same work; then the message
// of the opening, if any. With a number of bytes after the path, no file may grow
// beyond it, as on a full disk.
#include "Journal.h"
#include "JournalSamples.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

qint64 bytesReadAndWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: ") || line.startsWith("wchar: "))
            total += line.mid(7).toLongLong();
    }
    return total;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    if (argc > 2) {
        // A write beyond the limit fails with "file too large" instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(std::atoll(argv[2]));
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    journalsamples::registerProgramKinds();
    hexaloom::journal::Journal journal(QString::fromLocal8Bit(argv[1]));
    const hexaloom::journal::OpenResult result = journal.open();
    journal.close();
    std::printf("open %d %lld\n%s\n", int(result.status), static_cast<long long>(bytesReadAndWritten()),
                result.message.toLocal8Bit().constData());
    return 0;
}
