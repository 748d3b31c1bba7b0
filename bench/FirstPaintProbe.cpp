/*
 * Filters the events of the whole application until a paint reaches the given window or one of its
 * children, then lets a zero timer print the elapsed time and stop the process. The QApplication
 * must exist before reportFirstPaint is called.
 */
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace hexaloom {

namespace {
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget *window, long long startNs)
        : m_window(window)
        , m_startNs(startNs)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The first paint of any part of the window; the rest of that paint
        // finishes before the timer fires.
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window) {
            // Set before the timer is queued, so further paints cannot queue a second report.
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
                std::printf("first-paint-ms %.3f\n", (nowNs - m_startNs) / 1e6);
                // _Exit flushes no stdio buffers and runs no destructors; without this the line
                // could be lost in a pipe.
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

void reportFirstPaint(QWidget *window, long long startNs)
{
    qApp->installEventFilter(new FirstPaintProbe(window, startNs));
}

} // namespace hexaloom
