#pragma once

#include "ClockSeededRandom.h"
#include "LockFileInstanceGuard.h"
#include "ProcessEnvironment.h"
#include "QtBrowser.h"
#include "QtDialogs.h"
#include "QtSettingsStore.h"
#include "Services.h"
#include "SystemClock.h"

namespace hexaloom::inline services {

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

} // namespace hexaloom::inline services
