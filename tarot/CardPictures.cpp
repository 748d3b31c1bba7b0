/*
 * Builds the resource paths of the card pictures from a card's index and the height or scale
 * wanted; the index goes into the path unchecked.
 */
#include "CardPictures.h"

#include <algorithm>

namespace hexaloom::tarot {

QString cardPictureKey(int index)
{
    return QStringLiteral("r%1.jpg").arg(index);
}

QString cardPicturePath(int index)
{
    return QStringLiteral(":/cards/") + cardPictureKey(index);
}

QString largeCardPicturePath(int index, int scale)
{
    if (std::find(std::begin(kLargeCardScales), std::end(kLargeCardScales), scale) == std::end(kLargeCardScales))
        return {};
    return QStringLiteral(":/cards/large%1/r%2.png").arg(scale).arg(index);
}

QString cardPicturePathForHeight(int index, int height)
{
    if (height <= kCardPictureHeight)
        return cardPicturePath(index);
    // The scales ascend, so the first that fits is the smallest: height 400 gives 2, 501 gives 3.
    for (const int scale : kLargeCardScales) {
        if (height <= kCardPictureHeight * scale)
            return largeCardPicturePath(index, scale);
    }
    return largeCardPicturePath(index, std::end(kLargeCardScales)[-1]);
}

} // namespace hexaloom::tarot
