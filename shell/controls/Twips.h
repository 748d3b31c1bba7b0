#pragma once

#include <QRect>

class QWidget;

namespace hexaloom::inline controls {

// Window geometry is written in twips: 15 twips make one device-independent pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel;
}
constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height);
// Places a widget at a position and size given in twips, relative to its parent.
void placeTwips(QWidget *widget, int left, int top, int width, int height);

// Left edge that centres a window of the given width on a screen of the given width.
constexpr int centredLeft(int screenWidth, int windowWidth)
{
    return (screenWidth - windowWidth) / 2;
}

} // namespace hexaloom::inline controls
