#pragma once

#include <QHash>
#include <QPixmap>

namespace hexaloom::spreads {

// A card's picture at the height asked for, drawn from the best picture the
// deck has for that height (the 142 × 250 picture, or one drawn at two or three
// times that size).
// The one place that knows where the pictures come from.
QPixmap cardPicture(int index, int height);

// The pictures a window shows, decoded once for each size and turn and kept
// while the window is open. Turn is 0, 90, 180 or 270 degrees clockwise.
class CardPictureCache {
public:
    QPixmap picture(int index, int height, int turn = 0);
    // Pictures kept, for the tests.
    qsizetype size() const { return m_pictures.size(); }

private:
    QHash<quint64, QPixmap> m_pictures;
};

} // namespace hexaloom::spreads
