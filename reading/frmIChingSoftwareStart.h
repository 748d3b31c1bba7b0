#pragma once

#include "IChingReading.h"
#include "ReadingStartWindow.h"

namespace hexaloom::reading {

// The I Ching reading's start window.
class frmIChingSoftwareStart : public ReadingStartWindow {
    Q_OBJECT
public:
    explicit frmIChingSoftwareStart(Forms &forms)
        : ReadingStartWindow(forms, kIChingReading)
    {}
};

} // namespace hexaloom::reading
