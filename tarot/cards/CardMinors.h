#pragma once

#include "CardArt.h"

class QPainter;

namespace hexaloom::cards::art {

// A suit card's scene, painted into the picture's arched window over the
// suit's sky: a numbered card's or an Ace's small scene with its symbols still
// easy to count, or a court card's figure in its suit's setting.
void drawSuitScene(QPainter &p, Suit suit, Rank rank);

// The court cards: the suit gives the setting and the rank the pose (a standing
// page, a mounted knight, a seated queen, an enthroned king).
void drawCourtScene(QPainter &p, Suit suit, Rank rank);

} // namespace hexaloom::cards::art
