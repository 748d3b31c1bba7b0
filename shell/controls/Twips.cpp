/*
 * Turns twips into pixel rectangles and places widgets by them.
 */
#include "Twips.h"

#include <QWidget>

namespace hexaloom::inline controls {

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value rounds to the nearest pixel separately: 100 twips become 7.
    return QRect(px(left), px(top), px(width), px(height));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

} // namespace hexaloom::inline controls
