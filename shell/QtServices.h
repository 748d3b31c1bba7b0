#pragma once

#include "Services.h"

#include <functional>
#include <QStringList>

#include <random>

class QMessageBox;

namespace hexaloom {

// The real services, on Qt.

class QtDialogs : public Dialogs {
public:
    // Dresses a message box as message() shows it: text, icon, buttons, title, default answer.
    static void prepare(QMessageBox &box, const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                        MsgAnswer defaultAnswer = MsgAnswer::Yes);
    MsgAnswer message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                      MsgAnswer defaultAnswer = MsgAnswer::Yes) override;
    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    int flags) override;
    int execModal(QDialog &dialog) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    const QString &suggestedName) override;
    PrintResult print(const PrintJob &job) override;
};

class QtBrowser : public Browser {
public:
    bool open(const QString &address) override;
};

class QtSettingsStore : public SettingsStore {
public:
    QString value(const QString &app, const QString &section, const QString &key) const override;
    void setValue(const QString &app, const QString &section, const QString &key, const QString &value) override;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class ClockSeededRandom : public Random {
public:
    ClockSeededRandom();
    void reseed() override;
    float next() override;

private:
    std::mt19937 m_engine;
    unsigned m_reseeds = 0;
};

// The single-instance lock: a file in the first of its folders that can hold
// one, locked with the system's file lock while the suite runs. The system
// drops that lock when the process ends in any way, so a lock file that nobody
// holds is stale whatever it says (empty, garbage, another host, a process id
// now used by another program), and is taken over. A place that cannot hold a
// lock (no such folder, no room for a file, a folder or a pipe in the way)
// passes to the next folder; a disk too full for the lock's text still locks.
class LockFileInstanceGuard : public InstanceGuard {
public:
    explicit LockFileInstanceGuard(const QStringList &lockPaths);
    explicit LockFileInstanceGuard(const QString &lockPath)
        : LockFileInstanceGuard(QStringList{lockPath})
    {}
    ~LockFileInstanceGuard() override;
    LockFileInstanceGuard(const LockFileInstanceGuard &) = delete;
    LockFileInstanceGuard &operator=(const LockFileInstanceGuard &) = delete;

    bool anotherRunning() override;
    // Gives the lock up and removes its file; the suite does so as it ends.
    void release();

private:
    enum class Outcome { Taken, Held, Unusable };
    Outcome take(const QString &path);
    static bool isHeld(const QString &path);

    QStringList m_paths;
    QByteArray m_held; // the lock file held, encoded
    int m_fd = -1;
    bool m_tried = false;
    bool m_refused = false;
};

class ProcessEnvironment : public Environment {
public:
    QString programFolder() const override;
    int screenWidthTwips() const override;
    void endProcess(int code) override;
    // Runs as the process ends, before nothing else can (the lock is given up there).
    void setBeforeEnd(std::function<void()> beforeEnd) { m_beforeEnd = std::move(beforeEnd); }

private:
    std::function<void()> m_beforeEnd;
};

// Where the lock is looked for and taken, in this order: the cache folder in the
// home folder, which is the same whatever the environment's runtime and cache
// folders say; then the runtime folder; the cache folder the environment names;
// and the temporary folder (named for this user). The cache places are named
// for this host, as a home folder may be shared.
QStringList lockPaths(const QString &home, const QString &runtime, const QString &cache, const QString &temp);
// The places for this process's user and environment.
QStringList defaultLockPaths();

// Owns one of each real service.
struct RealServices {
    explicit RealServices(const QStringList &lockPaths = defaultLockPaths());
    QtDialogs dialogs;
    QtBrowser browser;
    QtSettingsStore settings;
    SystemClock clock;
    ClockSeededRandom random;
    LockFileInstanceGuard instance;
    ProcessEnvironment environment;
    // The whole set, with the journal the suite keeps its readings in.
    Services services(ReadingJournal &journal);
};

} // namespace hexaloom
