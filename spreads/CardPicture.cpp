#include "CardPicture.h"

#include "CardPictures.h"

#include <QTransform>

namespace hexaloom::spreads {

QPixmap cardPicture(int index, int height)
{
    // The smallest of the pictures drawn at build time that is at least as tall
    // as the place it is shown in, so that a card shown large is never an
    // enlarged small picture.
    QPixmap picture(height > 0 ? tarot::cardPicturePathForHeight(index, height) : tarot::cardPicturePath(index));
    if (picture.isNull() || height <= 0)
        return picture;
    return picture.scaledToHeight(height, Qt::SmoothTransformation);
}

QPixmap CardPictureCache::picture(int index, int height, int turn)
{
    turn = ((turn % 360) + 360) % 360;
    const quint64 key = (quint64(quint32(index)) << 40) | (quint64(quint32(height)) << 12) | quint64(turn);
    auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return found.value();
    QPixmap made = turn == 0 ? cardPicture(index, height) : picture(index, height, 0);
    if (turn != 0 && !made.isNull())
        made = made.transformed(QTransform().rotate(turn), Qt::SmoothTransformation);
    m_pictures.insert(key, made);
    return made;
}

} // namespace hexaloom::spreads
