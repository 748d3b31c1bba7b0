#pragma once

#include <QPixmap>

namespace hexaloom::artwork {

// The suite's pictures, drawn with QPainter. The build runs these once through
// hexaloom_art and embeds the results, so the suite only decodes them.
QPixmap drawCoin(int size);                      // a Chinese coin with a square hole
QPixmap drawProgramIcon(int index, int size);    // 0 coin, 1 green script, 2 orange blocks, 3 purple serif

// The sizes the build draws.
inline constexpr int kCoinSizes[] = {16, 32, 48, 60, 64};
inline constexpr int kProgramIconSize = 32;

} // namespace hexaloom::artwork
