#pragma once

#include "ArtSizes.h"

#include <QIcon>
#include <QPixmap>

namespace hexaloom::inline shell {

// The coin the reading windows show: their built-in picture and the size of the faces in pics/.
inline constexpr int kReadingCoinSize = artwork::kReadingCoinSize;

// Pictures of the shell, drawn by the build (Artwork.h) and embedded.
QPixmap coinPixmap(int size = kReadingCoinSize); // a Chinese coin with a square hole
QIcon suiteIcon();                               // the window and About icon, at every drawn size
// A program's icon, the picture its descriptor names, at a size; null when it has none.
QPixmap programIcon(const QString &file, int size = 32);

} // namespace hexaloom::inline shell
