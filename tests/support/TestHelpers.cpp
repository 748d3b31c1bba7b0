/*
 * Drives controls by name and puts file code into adverse conditions for the tests. The press and
 * choose functions return false with a reason instead of asserting, so that the QVERIFY2 in the
 * header's macros fails inside the test function itself. The classes start a thread or change
 * process-wide state in their constructors and undo it in their destructors, so an object's scope
 * in the test is the span of its effect.
 */
#include "TestHelpers.h"

#include "MultiLineTextBox.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaloom::test {

bool press(QWidget *window, const QString &name, QString *why)
{
    if (!window) {
        *why = QStringLiteral("no window to press %1 in").arg(name);
        return false;
    }
    auto *button = window->findChild<QAbstractButton *>(name);
    if (!button) {
        *why = QStringLiteral("%1 has no button %2").arg(window->objectName(), name);
        return false;
    }
    // Asked relative to the window, so a button counts as visible even if the window itself was
    // never shown; only hiding between the two matters.
    if (!button->isVisibleTo(window)) {
        *why = QStringLiteral("%1 is hidden").arg(name);
        return false;
    }
    if (!button->isEnabled()) {
        *why = QStringLiteral("%1 is disabled").arg(name);
        return false;
    }
    button->click();
    return true;
}

bool choose(QWidget *window, const QString &name, QString *why)
{
    if (!window) {
        *why = QStringLiteral("no window to choose %1 in").arg(name);
        return false;
    }
    auto *action = window->findChild<QAction *>(name);
    if (!action) {
        *why = QStringLiteral("%1 has no menu entry %2").arg(window->objectName(), name);
        return false;
    }
    if (!action->isEnabled()) {
        *why = QStringLiteral("%1 is unavailable").arg(name);
        return false;
    }
    action->trigger();
    return true;
}

QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (auto *box = qobject_cast<const MultiLineTextBox *>(widget))
        return box->text();
    return QStringLiteral("<no text>");
}

PipeWatchdog::PipeWatchdog(QByteArray path, bool isPipe)
    : m_path(std::move(path))
    , m_isPipe(isPipe)
{
    m_thread = std::thread([this] {
        using namespace std::chrono_literals;
        // A grace period of 100 steps of 50 ms, 5 seconds in all, cut short within one step of
        // stop().
        for (int waited = 0; waited < 5000 && !m_done; waited += 50)
            std::this_thread::sleep_for(50ms);
        while (!m_done && m_isPipe) {
            // Without O_NONBLOCK this open would itself wait for a reader; with it, it fails at
            // once while there is none. Opening and closing gives the waiting reader an end of
            // file.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) { // only succeeds while a reader waits
                m_stuck = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(50ms);
        }
    });
}

PipeWatchdog::~PipeWatchdog()
{
    stop();
}

void PipeWatchdog::stop()
{
    // Set before the join, because the thread leaves its loops only on this flag. The joinable()
    // test lets the destructor call stop() again after a test has done so.
    m_done = true;
    if (m_thread.joinable())
        m_thread.join();
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_soft = limit.rlim_cur;
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so the destructor may raise it again without privileges. The
    // signal is already ignored by now; the destructor undoes both in reverse order.
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_soft);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}

WriteProtectedFolder::WriteProtectedFolder(const QString &folder)
    : m_folder(QFile::encodeName(folder))
{
    struct stat info;
    if (::stat(m_folder.constData(), &info) == 0)
        m_mode = info.st_mode & 07777;
    ::chmod(m_folder.constData(), 0555);
    // nobody, as Debian numbers it.
    constexpr uid_t kNobody = 65534;
    // Comes after the chmod, which nobody could not do on another user's folder. Only the
    // effective user changes, so the destructor can become root again, and must before it restores
    // the mode.
    if (::geteuid() == 0)
        m_asNobody = ::seteuid(kNobody) == 0;
}

WriteProtectedFolder::~WriteProtectedFolder()
{
    if (m_asNobody && ::seteuid(0) != 0)
        std::abort(); // the rest of the tests would run as another user
    ::chmod(m_folder.constData(), m_mode);
}

bool WriteProtectedFolder::writable() const
{
    const QByteArray probe = m_folder + "/.write-probe";
    // O_EXCL makes sure the probe is a new file, so the unlink below never removes one that was
    // there before.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

} // namespace hexaloom::test
