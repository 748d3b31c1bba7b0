#pragma once

#include "IChingReading.h"
#include "ReadingWindow.h"

namespace hexaloom::reading {

// The I Ching reading window.
class FrmIChingSoftwareMain : public ReadingWindow {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = kIChingReadingWindow;

    explicit FrmIChingSoftwareMain(Forms &forms)
        : ReadingWindow(forms, kIChingReading)
    {}
};

} // namespace hexaloom::reading
