#include "RealServices.h"

namespace hexaloom::inline services {

RealServices::RealServices(const QStringList &lockPaths)
    : instance(lockPaths)
{
    // The suite ends at once, with no destructors run: the lock is released first.
    environment.setBeforeEnd([this] { instance.release(); });
}

Services RealServices::services(ReadingJournal &journal)
{
    return Services{dialogs, browser, settings, clock, random, instance, environment, journal};
}

} // namespace hexaloom::inline services
