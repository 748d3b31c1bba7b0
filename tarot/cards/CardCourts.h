#pragma once

#include "CardArt.h"

class QPainter;

namespace hexaloom::cards::art {

// The court cards: the suit gives the setting and the rank the pose (a standing
// page, a mounted knight, a seated queen, an enthroned king).
void drawCourtScene(QPainter &p, Suit suit, Rank rank);

} // namespace hexaloom::cards::art
