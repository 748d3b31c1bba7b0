// The start-up baseline: a bare Qt main window holding an MDI area, shown
// maximized the way the suite shows its main window. With HEXALOOM_BENCH_T0 set
// it prints the time to its first paint and ends, like the suite.
// With --menu-and-text it also carries a menu bar and one line of text, the
// least that any window with a menu pays for (fonts, the menu bar's icons).
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget *window, long long startNs) : m_window(window), m_startNs(startNs) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The first paint of any part of the window; the rest of that paint
        // finishes before the timer fires.
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
                std::printf("first-paint-ms %.3f\n", (nowNs - m_startNs) / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    long long m_startNs;
    bool m_seen = false;
};
} // namespace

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
        app.installEventFilter(new FirstPaintProbe(&window, start.toLongLong()));
    return app.exec();
}
