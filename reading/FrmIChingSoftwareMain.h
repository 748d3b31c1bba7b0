#pragma once

#include "IChingReading.h"
#include "ReadingWindow.h"

namespace hexaloom::reading {

// The I Ching reading window.
class FrmIChingSoftwareMain : public ReadingWindow {
    Q_OBJECT
public:
    explicit FrmIChingSoftwareMain(Forms &forms)
        : ReadingWindow(forms, kIChingReading)
    {}
};

} // namespace hexaloom::reading
