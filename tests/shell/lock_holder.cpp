// A copy of the suite as far as its single-instance lock goes: takes the lock at
// the paths given (or, given none, where the suite takes it in this
// environment), says "locked" or "refused", then holds it until killed, or
// with --end ends the way the suite ends (EndProgram's end of the process).
// With --no-write the process may write no byte to any file, as on a full disk.
#include "LockFileInstanceGuard.h"
#include "RealServices.h"

#include <cstdio>
#include <cstring>
#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Named like the suite, not like this executable, as the suite names itself.
    QCoreApplication::setApplicationName(QStringLiteral("TWFreeHexaloom"));
    bool end = false;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--end") == 0) {
            end = true;
        } else if (std::strcmp(argv[i], "--no-write") == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        } else {
            paths.append(QString::fromLocal8Bit(argv[i]));
        }
    }
    hexaloom::RealServices real(paths.isEmpty() ? hexaloom::defaultLockPaths() : paths);
    std::printf(real.instance.anotherRunning() ? "refused\n" : "locked\n");
    std::fflush(stdout);
    if (end)
        real.environment.endProcess(0);
    for (;;)
        QThread::sleep(1);
}
