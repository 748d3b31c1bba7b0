#pragma once

#include "CardArt.h"

class QPainter;

namespace hexaloom::cards::art {

// A suit card's scene, painted into the picture's arched window over the
// suit's sky: a numbered card's or an Ace's small scene with its symbols still
// easy to count, or a court card's figure in its suit's setting.
void drawSuitScene(QPainter &p, Suit suit, Rank rank);

} // namespace hexaloom::cards::art
