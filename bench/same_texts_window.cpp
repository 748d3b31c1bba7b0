// The start-up benchmark's same-texts baseline: a bare Qt main window that
// paints the suite's start-up texts in its fonts and colours, labels only,
// shown maximized like the suite. With HEXALOOM_BENCH_T0 set it prints the time
// to its first paint and ends, like the suite.
#include "FirstPaintProbe.h"
#include "SameTextsWindow.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    hexaloom::bench::buildSameTextsWindow(window);
    window.showMaximized();
    if (const QByteArray start = qgetenv("HEXALOOM_BENCH_T0"); !start.isEmpty())
        hexaloom::reportFirstPaint(&window, start.toLongLong());
    return app.exec();
}
