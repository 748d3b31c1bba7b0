#pragma once

#include <QColor>

class QPainter;

namespace hexaloom::cards::art {

// A major card's scene: painted into the picture's arched window over a sky
// that runs from skyTop to skyBottom.
struct MajorScene {
    void (*draw)(QPainter &);
    QColor skyTop;
    QColor skyBottom;
};

// By the number on the card: 0 the Fool, 1 the Magician, ... 21 the World.
const MajorScene &majorScene(int number);

} // namespace hexaloom::cards::art
