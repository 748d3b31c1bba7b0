// The start-up baseline: a bare Qt main window holding an MDI area, shown
// maximized the way the suite shows its main window. With HEXALOOM_BENCH_T0 set
// it prints the time to its first paint and ends, like the suite.
// With --menu-and-text it also carries a menu bar and one line of text, the
// least that any window with a menu pays for (fonts, the menu bar's icons).
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto *area = new QMdiArea(&window);
    area->setBackground(Qt::black);
    window.setCentralWidget(area);
    if (QApplication::arguments().contains(QStringLiteral("--menu-and-text"))) {
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        auto *text = new QLabel(QStringLiteral("Bare window"), area);
        text->move(10, 10);
    }
    window.showMaximized();
    if (const QByteArray start = qgetenv("HEXALOOM_BENCH_T0"); !start.isEmpty())
        hexaloom::reportFirstPaint(&window, start.toLongLong());
    return app.exec();
}
