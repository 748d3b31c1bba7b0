#pragma once

#include <QString>

namespace hexaloom::tarot {

// The 78 card pictures are embedded pictures, drawn by hexaloom_cards at build
// time; nothing is decoded until a picture is shown.
//
// Each card comes in three sizes, all drawn by the same code:
//   :/cards/r<n>.jpg          142 x 250 JPEG, the card viewer's picture
//   :/cards/large2/r<n>.png   284 x 500 PNG, twice as large
//   :/cards/large3/r<n>.png   426 x 750 PNG, three times as large
// A view that shows a card larger than the viewer does takes the large picture
// of the size it shows (cardPicturePathForHeight), never an enlarged JPEG.

inline constexpr int kCardPictureWidth = 142;
inline constexpr int kCardPictureHeight = 250;
// The scales the large pictures are drawn at.
inline constexpr int kLargeCardScales[] = {2, 3};

// The picture's key in the card list: "r0.jpg" for index 0 up to "r77.jpg".
QString cardPictureKey(int index);
// The resource path of that picture, ":/cards/r0.jpg" up to ":/cards/r77.jpg".
QString cardPicturePath(int index);
// The large picture at `scale` 2 or 3: ":/cards/large2/r0.png" and so on; an
// empty string for any other scale.
QString largeCardPicturePath(int index, int scale);
// The smallest picture at least `height` pixels tall (the largest when none
// is): the viewer's JPEG up to 250 pixels, then the twice and thrice large PNGs.
QString cardPicturePathForHeight(int index, int height);

} // namespace hexaloom::tarot
