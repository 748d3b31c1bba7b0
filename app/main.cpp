#include "Forms.h"
#include "QtServices.h"
#include "Icons.h"
#include "Startup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Each program registers its windows here.
// (program registration headers)
#include "ReadingForms.h"
#include "AstrologyForms.h"
#include "NumerologyForms.h"

namespace {

// The start-up benchmark hands in HEXALOOM_BENCH_T0, the monotonic clock in
// nanoseconds when it started this process: the first paint of the main window
// prints the time since then and ends the process.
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
    QApplication::setApplicationName(QStringLiteral("TWFreeHexaloom"));
    QApplication::setOrganizationName(QStringLiteral("TW Hexaloom"));
    QApplication::setWindowIcon(hexaloom::suiteIcon());

    hexaloom::RealServices real;
    hexaloom::Services services = real.services();
    hexaloom::Forms forms(services);

    hexaloom::registerShellForms(forms);
    // (program registrations)
    registerReadingForms(forms);
    registerAstrologyForms(forms);
    registerNumerologyForms(forms);

    if (!hexaloom::startUp(forms))
        return 0;
    if (const QByteArray benchStart = qgetenv("HEXALOOM_BENCH_T0"); !benchStart.isEmpty()) {
        if (QWidget *main = forms.find(QStringLiteral("frmMDI")))
            app.installEventFilter(new FirstPaintProbe(main, benchStart.toLongLong()));
    }
    return app.exec();
}
