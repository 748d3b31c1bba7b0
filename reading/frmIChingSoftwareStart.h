#pragma once

#include "IChingReading.h"
#include "ReadingStartWindow.h"

namespace hexaloom::reading {

// The I Ching reading's start window.
class frmIChingSoftwareStart : public ReadingStartWindow {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = kIChingStartWindow;

    explicit frmIChingSoftwareStart(Forms &forms)
        : ReadingStartWindow(forms, kIChingReading)
    {}
};

} // namespace hexaloom::reading
