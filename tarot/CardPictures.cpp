#include "CardPictures.h"

namespace hexaloom::tarot {

QString cardPictureKey(int index)
{
    return QStringLiteral("r%1.jpg").arg(index);
}

QString cardPicturePath(int index)
{
    return QStringLiteral(":/cards/") + cardPictureKey(index);
}

} // namespace hexaloom::tarot
