#pragma once

#include "ArtSizes.h"

#include <QIcon>
#include <QPixmap>

namespace hexaloom {

// The coin the reading windows show: their built-in picture and the size of the faces in pics/.
inline constexpr int kReadingCoinSize = artwork::kReadingCoinSize;

// Pictures of the shell, drawn by the build (Artwork.h) and embedded.
QPixmap coinPixmap(int size = kReadingCoinSize); // a Chinese coin with a square hole
QIcon suiteIcon();                               // the window and About icon, at every drawn size
QPixmap programIcon(int index, int size = 32);   // 0 coin, 1 green script, 2 orange blocks, 3 purple serif

} // namespace hexaloom
