#pragma once

#include "ReadingWindow.h"

namespace hexaloom::reading {

// What the I Ching reading program's two windows are called and use.
inline const ReadingDesign kIChingReading{
    QStringLiteral("frmIChingSoftwareStart"),
    QStringLiteral("FrmIChingSoftwareMain"),
    QStringLiteral("TW I Ching Software"),
    QStringLiteral("gif"),
    MsgIcon::Information,
    6800,
};

} // namespace hexaloom::reading
