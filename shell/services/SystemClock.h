#pragma once

#include "Services.h"

namespace hexaloom::inline services {

// The system's date and time.
class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace hexaloom::inline services
