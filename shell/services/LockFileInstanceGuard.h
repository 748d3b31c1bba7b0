#pragma once

#include "Services.h"

#include <QStringList>

namespace hexaloom::inline services {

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

// Where the lock is looked for and taken, in this order: the cache folder in the
// home folder, which is the same whatever the environment's runtime and cache
// folders say; then the runtime folder; the cache folder the environment names;
// and the temporary folder (named for this user). The cache places are named
// for this host, as a home folder may be shared.
QStringList lockPaths(const QString &home, const QString &runtime, const QString &cache, const QString &temp);
// The places for this process's user and environment.
QStringList defaultLockPaths();

} // namespace hexaloom::inline services
