#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QString>
#include <QWidget>

#include <atomic>
#include <thread>

namespace hexaloom::test {

// Presses a button by its control name; false, with the reason, when it is
// missing, hidden or disabled.
bool press(QWidget *window, const QString &name, QString *why);
// Triggers a menu entry by its control name, with the same checks.
bool choose(QWidget *window, const QString &name, QString *why);
// What a control shows as its text: a label's or button's text, a frame's
// title, a text box's contents; "<no text>" for anything else.
QString textOf(const QWidget *widget);

// Guards a test against code that should never read a named pipe: should it
// wait on the pipe at `path`, a writer comes after a few seconds and ends the
// wait, so that the test fails (stuck() is true) instead of hanging. With
// `isPipe` false it only waits for stop().
class PipeWatchdog {
public:
    PipeWatchdog(QByteArray path, bool isPipe);
    ~PipeWatchdog();
    void stop();
    bool stuck() const { return m_stuck; }

private:
    QByteArray m_path;
    bool m_isPipe;
    std::atomic<bool> m_stuck{false};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// A disk that takes no more than `bytes` of any file, for as long as it lives:
// the process's file size limit, so that a write beyond it fails (as on a full
// disk, with the error "file too large") instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long long m_soft = 0;
    void (*m_handler)(int) = nullptr;
};

// A folder nobody may write into, for as long as it lives: its mode becomes
// 0555, and a process running as root, whom modes do not stop, acts as the
// user nobody meanwhile, so that a write there fails as it would for anyone.
// Its parent folder must let others in (0755).
class WriteProtectedFolder {
public:
    explicit WriteProtectedFolder(const QString &folder);
    ~WriteProtectedFolder();
    WriteProtectedFolder(const WriteProtectedFolder &) = delete;
    WriteProtectedFolder &operator=(const WriteProtectedFolder &) = delete;
    // Whether a file can be made there even so (a system that ignores modes).
    bool writable() const;

private:
    QByteArray m_folder;
    unsigned m_mode = 0;
    bool m_asNobody = false;
};

} // namespace hexaloom::test

#define PRESS(window, name)                                                                                            \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(hexaloom::test::press((window), (name), &why_), qPrintable(why_));                                    \
    } while (false)

#define CHOOSE(window, name)                                                                                           \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(hexaloom::test::choose((window), (name), &why_), qPrintable(why_));                                   \
    } while (false)
