#pragma once

#include <QString>

namespace hexaloom::tarot {

// The 78 card pictures are embedded JPEGs, drawn by hexaloom_cards at build
// time; nothing is decoded until a picture is shown.

// The picture's key in the card list: "r0.jpg" for index 0 up to "r77.jpg".
QString cardPictureKey(int index);
// The resource path of that picture, ":/cards/r0.jpg" up to ":/cards/r77.jpg".
QString cardPicturePath(int index);

} // namespace hexaloom::tarot
