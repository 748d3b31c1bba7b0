// Takes the suite's single-instance lock at the path given and holds it until killed.
#include "QtServices.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Named like the suite, not like this executable, as the suite names itself.
    QCoreApplication::setApplicationName(QStringLiteral("TWFreeHexaloom"));
    if (argc < 2)
        return 2;
    hexaloom::LockFileInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    std::printf(guard.anotherRunning() ? "refused\n" : "locked\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
