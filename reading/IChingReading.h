#pragma once

#include "ReadingWindow.h"

namespace hexaloom::reading {

// The I Ching reading program's two windows by name.
inline const QString kIChingStartWindow = QStringLiteral("frmIChingSoftwareStart");
inline const QString kIChingReadingWindow = QStringLiteral("FrmIChingSoftwareMain");

// What the I Ching reading program's two windows are called and use.
inline const ReadingDesign kIChingReading{
    kIChingStartWindow,    kIChingReadingWindow, QStringLiteral("TW I Ching Software"),
    QStringLiteral("gif"), MsgIcon::Information, 6800,
};

} // namespace hexaloom::reading
