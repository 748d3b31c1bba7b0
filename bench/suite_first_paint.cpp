// The suite as the start-up benchmark runs it: the same program, which prints
// the time to its main window's first paint and ends.
#include "FirstPaintProbe.h"
#include "Suite.h"

#include <QByteArray>
#include <QWidget>

int main(int argc, char *argv[])
{
    const long long start = qgetenv("HEXALOOM_BENCH_T0").toLongLong();
    return hexaloom::runSuite(argc, argv,
                              [start](QWidget *mainWindow) { hexaloom::reportFirstPaint(mainWindow, start); });
}
