#pragma once

#include <QIcon>
#include <QPixmap>

namespace hexaloom {

// Pictures of the shell, drawn by the build (Artwork.h) and embedded.
QPixmap coinPixmap(int size = 60);      // a Chinese coin with a square hole
QIcon suiteIcon();                      // the window and About icon
QPixmap programIcon(int index, int size = 32); // 0 coin, 1 green script, 2 orange blocks, 3 purple serif

} // namespace hexaloom
