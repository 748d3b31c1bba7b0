#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

namespace hexaloom::cards {

// The 78 tarot card pictures, drawn with QPainter. The build runs them through
// hexaloom_cards once and embeds the JPEGs, so the suite only decodes them.

inline constexpr int kCardCount = 78;
inline constexpr int kMajorCount = 22;
inline constexpr int kCardWidth = 142;
inline constexpr int kCardHeight = 250;

// Suits and ranks in the order the card indexes run through them.
enum class Suit { Cups, Pentacles, Swords, Wands };
enum class Rank { Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Ace, King, Knight, Page, Queen };

// What an index shows: a major card (its number on the card, 0 for the Fool to
// 21 for the World) or a suit card.
struct CardFace {
    bool major = false;
    int number = 0;
    Suit suit = Suit::Cups;
    Rank rank = Rank::Two;
};

CardFace cardFace(int index);

// Where a card's name plate lies, in card pixels.
inline const QRectF kNamePlateRect(10, 205, 122, 35);

// kCardWidth x kCardHeight times `scale`, opaque; the plate at its foot
// carries the card's name from the catalogue. A larger scale draws the same
// card with the painter scaled, never a smaller picture enlarged.
QImage drawCard(int index, int scale = 1);
// The name plate of the card at `index` on its own, as drawCard lays it, with
// `name` written on it; the size of kNamePlateRect.
QImage drawNamePlate(int index, const QString &name);
// Every card at its real size, in index order, `columns` to a row with a small gap.
QImage drawContactSheet(int columns);

} // namespace hexaloom::cards
