#pragma once

#include "ReadingStartWindow.h"
#include "TarotReading.h"

namespace hexaloom::tarot {

// The Tarot program's start window: the I Ching start window with the Tarot's
// blurb above the entries, and Next opening the Tarot reading window.
class frmIChingTarotStart : public reading::ReadingStartWindow {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = kTarotStartWindow;

    explicit frmIChingTarotStart(Forms &forms);
};

} // namespace hexaloom::tarot
