#pragma once

#include "ReadingWindow.h"

namespace hexaloom::tarot {

// The Tarot program's start and reading windows by name.
inline const QString kTarotStartWindow = QStringLiteral("frmIChingTarotStart");
inline const QString kTarotReadingWindow = QStringLiteral("FrmIChingTarotMain");

// What the Tarot program's start and reading windows are called and use.
inline const reading::ReadingDesign kTarotReading{
    kTarotStartWindow,     kTarotReadingWindow, QStringLiteral("TW IChing Tarot"),
    QStringLiteral("jpg"), MsgIcon::Critical,   7250,
};

// The blurb both Tarot windows show above their entries.
inline const QString kTarotBlurb =
    QStringLiteral("TW IChing Tarot is a simple software that attempts to correlate Tarot reading with the I Ching "
                   "Get your Tarot Reading now and know what the I Ching has to add to it!");

} // namespace hexaloom::tarot
