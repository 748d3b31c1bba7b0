#include "CardFigures.h"
#include "CardMinors.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <QPainter>
#include <QtMath>

namespace hexaloom::cards::art {

namespace {

// The sixteen court cards: each suit has its own setting (the sea for cups, a
// garden for pentacles, wind and cloud for swords, warm open land for wands),
// each rank its own pose, and each of the sixteen its own face.

// The setting behind the figure, by suit.
void drawSetting(QPainter &p, Suit suit)
{
    switch (suit) {
    case Suit::Cups: {
        drawShip(p, QPointF(100, 116), 14, QColor(0xF4, 0xEC, 0xDA));
        drawWater(p, 120, QColor(0x4A, 0x88, 0xC8));
        p.setPen(ink(1.2, QColor(0xE8, 0xF4, 0xFF)));
        p.setBrush(Qt::NoBrush);
        for (double y = 130; y < 150; y += 10)
            for (double x = (int(y) % 20 == 0 ? 0 : 10); x < kPictureWidth; x += 22)
                p.drawArc(QRectF(x, y, 14, 6), 20 * 16, 140 * 16);
        // The shore, with the waves running up on it.
        p.setPen(ink(0.8, QColor(0xB0, 0x98, 0x68)));
        p.setBrush(vertical(150, 176, QColor(0xEC, 0xDC, 0xB0), QColor(0xD0, 0xB8, 0x88)));
        p.drawPath(hillPath(156, 2, 0.4));
        break;
    }
    case Suit::Pentacles:
        drawCastle(p, QPointF(96, 118), 22, QColor(0xE0, 0xD4, 0xBC));
        drawTree(p, QPointF(14, 124), 48, QColor(0x3A, 0x7A, 0x3A), QColor(0xE0, 0x50, 0x40));
        drawGround(p, 122, QColor(0x7A, 0xB0, 0x50), 2, 0.3);
        for (int i = 0; i < 9; ++i)
            drawFlower(p, QPointF(8 + i * 13, 168 + 4 * qSin(i * 1.7)), 3,
                       i % 3 == 0   ? QColor(0xF0, 0x70, 0x80)
                       : i % 3 == 1 ? QColor(0xFC, 0xFC, 0xF4)
                                    : QColor(0xF8, 0xD8, 0x50));
        break;
    case Suit::Swords: {
        drawCloud(p, QPointF(18, 30), 40, QColor(0xF4, 0xF6, 0xFA));
        drawCloud(p, QPointF(98, 46), 44, QColor(0xE8, 0xEC, 0xF2));
        drawCloud(p, QPointF(30, 104), 36, QColor(0xEC, 0xF0, 0xF6));
        p.setPen(ink(0.8, QColor(0xA0, 0xA8, 0xB8)));
        for (const double y : {70.0, 84.0, 128.0}) {
            QPainterPath gust;
            gust.moveTo(4, y);
            gust.cubicTo(30, y - 6, 60, y + 6, 100, y - 2);
            p.setBrush(Qt::NoBrush);
            p.drawPath(gust);
        }
        drawGround(p, 140, QColor(0x9A, 0xA8, 0x8A), 4, 2.5);
        // A tree bent by the wind.
        p.save();
        p.translate(108, 146);
        p.rotate(16);
        drawCypress(p, QPointF(0, 0), 40, QColor(0x4A, 0x6A, 0x4A));
        p.restore();
        for (const QPointF &at : {QPointF(70, 22), QPointF(82, 30), QPointF(60, 32)})
            drawBird(p, at, 3, QColor(0x4A, 0x50, 0x60));
        break;
    }
    case Suit::Wands:
        drawSun(p, QPointF(24, 38), 9);
        p.setPen(ink(0.8, QColor(0x9A, 0x6A, 0x30)));
        p.setBrush(vertical(96, 130, QColor(0xE8, 0xC0, 0x78), QColor(0xC8, 0x98, 0x50)));
        p.drawPath(mountainPath({QPointF(0, 130), QPointF(16, 112), QPointF(32, 130)}));
        p.drawPath(mountainPath({QPointF(80, 130), QPointF(100, 106), QPointF(118, 126)}));
        drawGround(p, 128, QColor(0xE0, 0xB8, 0x70), 3, 1.0);
        break;
    }
}

struct Character {
    Face face;
    QColor cloth;
    QColor cloak;
};

// The sixteen faces: the suit gives the colouring, the rank the age and manner.
Character character(Suit suit, Rank rank)
{
    static const QColor hair[] = {QColor(0xA0, 0x50, 0x28), QColor(0x4A, 0x2C, 0x16), QColor(0x22, 0x1C, 0x1A),
                                  QColor(0xD8, 0x8A, 0x30)};
    const Palette pal = suitPalette(suit);
    Character c;
    c.face.hair = hair[static_cast<int>(suit)];
    c.cloth = pal.main;
    switch (rank) {
    case Rank::King: {
        static const Beard beards[] = {Beard::Full, Beard::Short, Beard::Short, Beard::Long};
        c.face.beard = beards[static_cast<int>(suit)];
        c.face.lined = true;
        c.face.mouth = suit == Suit::Wands ? Mouth::Smile : Mouth::Calm;
        c.face.look = suit == Suit::Swords ? 0 : 0.2;
        if (suit == Suit::Cups)
            c.face.hair = c.face.hair.lighter(130);
        if (suit == Suit::Swords)
            c.face.hair = QColor(0x5A, 0x5A, 0x5E);
        c.cloak = pal.dark;
        break;
    }
    case Rank::Queen: {
        static const Hair styles[] = {Hair::Long, Hair::Bun, Hair::Long, Hair::Long};
        c.face.style = styles[static_cast<int>(suit)];
        c.face.eyes = suit == Suit::Cups ? Eyes::Down : Eyes::Open;
        c.face.mouth = suit == Suit::Pentacles || suit == Suit::Wands ? Mouth::Smile : Mouth::Calm;
        c.face.look = suit == Suit::Swords ? 0.7 : -0.4;
        if (suit == Suit::Swords)
            c.face.hair = QColor(0xC8, 0xC6, 0xC4);
        c.cloth = pal.main.lighter(125);
        c.cloak = suit == Suit::Swords ? QColor(0xD8, 0xE2, 0xF0) : pal.dark.lighter(130);
        break;
    }
    case Rank::Knight:
        c.face.beard = suit == Suit::Pentacles ? Beard::Short : Beard::None;
        c.face.mouth = suit == Suit::Swords || suit == Suit::Wands ? Mouth::Open : Mouth::Calm;
        c.cloth = pal.main;
        break;
    default: {
        static const Hair styles[] = {Hair::Curly, Hair::Cropped, Hair::Short, Hair::Curly};
        c.face.style = styles[static_cast<int>(suit)];
        c.face.young = true;
        c.face.eyes = suit == Suit::Pentacles ? Eyes::Down : Eyes::Open;
        c.face.mouth = suit == Suit::Cups ? Mouth::Smile : Mouth::Calm;
        c.face.look = suit == Suit::Swords ? -0.6 : 0.3;
        c.cloth = pal.main;
        break;
    }
    }
    return c;
}

void drawFish(QPainter &p, QPointF c, double s)
{
    QPainterPath fish;
    fish.moveTo(c + QPointF(-s, 0));
    fish.quadTo(c + QPointF(0, -s * 0.7), c + QPointF(s * 0.7, 0));
    fish.lineTo(c + QPointF(s, -s * 0.4));
    fish.lineTo(c + QPointF(s, s * 0.4));
    fish.lineTo(c + QPointF(s * 0.7, 0));
    fish.quadTo(c + QPointF(0, s * 0.7), c + QPointF(-s, 0));
    p.setPen(ink(0.6));
    p.setBrush(QColor(0x5A, 0xB8, 0xC8));
    p.drawPath(fish);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-s * 0.55, -s * 0.1), s * 0.1, s * 0.1);
}

void drawCat(QPainter &p, QPointF c, double s)
{
    p.setPen(ink(0.6, QColor(0x40, 0x40, 0x48)));
    p.setBrush(QColor(0x1E, 0x1C, 0x22));
    p.drawEllipse(c, s * 0.55, s * 0.7);
    p.drawEllipse(c + QPointF(0, -s * 0.9), s * 0.38, s * 0.34);
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(c + QPointF(side * s * 0.34, -s * 1.0));
        ear.lineTo(c + QPointF(side * s * 0.3, -s * 1.38));
        ear.lineTo(c + QPointF(side * s * 0.08, -s * 1.18));
        ear.closeSubpath();
        p.drawPath(ear);
    }
    p.setPen(ink(s * 0.14, QColor(0x1E, 0x1C, 0x22)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x(), c.y() - s * 0.2, s * 1.2, s * 0.9), 180 * 16, 160 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xD0, 0x40));
    p.drawEllipse(c + QPointF(-s * 0.14, -s * 0.92), s * 0.07, s * 0.07);
    p.drawEllipse(c + QPointF(s * 0.14, -s * 0.92), s * 0.07, s * 0.07);
}

void drawRabbit(QPainter &p, QPointF c, double s)
{
    p.setPen(ink(0.6, QColor(0x8A, 0x7A, 0x6A)));
    p.setBrush(QColor(0xE8, 0xE0, 0xD4));
    p.drawEllipse(c, s * 0.7, s * 0.5);
    p.drawEllipse(c + QPointF(s * 0.6, -s * 0.45), s * 0.3, s * 0.28);
    p.drawPath(leafPath(c + QPointF(s * 0.55, -s * 0.65), s * 0.8, s * 0.16, -10));
    p.drawPath(leafPath(c + QPointF(s * 0.65, -s * 0.65), s * 0.75, s * 0.16, 15));
}

// What each court figure holds, in the hand (or hands) that hold it.
void holdEmblem(QPainter &p, Suit suit, Rank rank, const Joints &j)
{
    const Palette pal = suitPalette(suit);
    switch (suit) {
    case Suit::Cups:
        if (rank == Rank::Queen) {
            drawCup(p, (j.handL + j.handR) / 2 + QPointF(0, -8), 24, pal);
        } else if (rank == Rank::King) {
            drawCup(p, j.handR + QPointF(0, -8), 22, pal);
            p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(j.handL + QPointF(0, 8), j.handL + QPointF(0, -14));
            p.setPen(QPen(kGold, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(j.handL + QPointF(0, 8), j.handL + QPointF(0, -14));
        } else {
            const QPointF hand = j.handR;
            drawCup(p, hand + QPointF(0, -8), 22, pal);
            if (rank == Rank::Page)
                drawFish(p, hand + QPointF(2, -22), 4.5);
        }
        break;
    case Suit::Pentacles:
        if (rank == Rank::King) {
            drawPentacle(p, j.handL + QPointF(0, -4), 22, pal);
            p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(j.handR + QPointF(0, 8), j.handR + QPointF(0, -18));
            p.setPen(QPen(kGold, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(j.handR + QPointF(0, 8), j.handR + QPointF(0, -18));
            p.setPen(ink(0.6));
            p.setBrush(kGold);
            p.drawEllipse(j.handR + QPointF(0, -20), 2.6, 2.6);
        } else if (rank == Rank::Knight) {
            drawPentacle(p, j.handR + QPointF(4, -6), 22, pal);
        } else {
            drawPentacle(p, (j.handL + j.handR) / 2 + QPointF(0, -10), 26, pal);
        }
        break;
    case Suit::Swords: {
        const double angle = rank == Rank::Knight ? 50 : rank == Rank::Page ? -30 : 0;
        const QPointF grip = rank == Rank::Page ? (j.handL + j.handR) / 2 : j.handR;
        const double h = rank == Rank::Page ? 70 : 66;
        const QPointF offset = QTransform().rotate(angle).map(QPointF(0, 0.32 * h));
        drawSword(p, grip - offset, h, angle);
        break;
    }
    case Suit::Wands: {
        const QPointF grip = rank == Rank::Page ? (j.handL + j.handR) / 2 : j.handR;
        const double angle = rank == Rank::Knight ? 20 : 0;
        const double h = rank == Rank::Knight ? 74 : 92;
        const double down = rank == Rank::Knight ? 0.2 : rank == Rank::Page ? 0.15 : 0.3;
        const QPointF offset = QTransform().rotate(angle).map(QPointF(0, down * h));
        drawWand(p, grip - offset, h, angle, 0.6);
        if (rank == Rank::Queen) {
            p.setPen(ink(0.9, kLeafDark));
            p.drawLine(j.handL, j.handL + QPointF(-2, -12));
            p.setPen(ink(0.6, QColor(0xC0, 0x80, 0x10)));
            p.setBrush(QColor(0xFF, 0xD0, 0x20));
            p.drawPath(starPath(j.handL + QPointF(-2, -14), 6, 3.6, 12));
            p.setBrush(QColor(0x6A, 0x3A, 0x14));
            p.drawEllipse(j.handL + QPointF(-2, -14), 2.6, 2.6);
        }
        break;
    }
    }
}

void drawKing(QPainter &p, Suit suit, const Character &c)
{
    const Palette pal = suitPalette(suit);
    drawThrone(p, QRectF(24, 40, 70, 120), suit == Suit::Swords ? QColor(0x8A, 0x94, 0xA4) : pal.dark, false);
    if (suit == Suit::Wands) {
        // A lion on the throne's back.
        p.setPen(ink(0.6, QColor(0x6A, 0x30, 0x08)));
        p.setBrush(QColor(0xB8, 0x5E, 0x18));
        p.drawPath(starPath(QPointF(59, 52), 7, 5.4, 12));
        p.setBrush(QColor(0xE8, 0xB0, 0x60));
        p.drawEllipse(QPointF(59, 52), 4, 4.2);
    } else if (suit == Suit::Swords) {
        for (const QPointF &at : {QPointF(40, 54), QPointF(78, 54)}) {
            p.setPen(ink(0.5));
            p.setBrush(QColor(0xE8, 0xE4, 0xF4));
            p.drawEllipse(at + QPointF(-3, 0), 3, 2);
            p.drawEllipse(at + QPointF(3, 0), 3, 2);
        }
    } else if (suit == Suit::Pentacles) {
        for (const QPointF &at : {QPointF(30, 70), QPointF(88, 70)}) {
            p.setPen(ink(0.5, QColor(0x3A, 0x10, 0x40)));
            p.setBrush(QColor(0x7A, 0x3A, 0x8A));
            for (int i = 0; i < 4; ++i)
                p.drawEllipse(at + QPointF((i % 2) * 3 - 1.5, i * 2.6), 1.8, 1.8);
        }
    }
    Figure king = seated(QPointF(59, 124), 98);
    king.face = c.face;
    king.cloth = c.cloth;
    king.cloak = c.cloak;
    king.hat = Hat::Crown;
    king.sleeve = c.cloth.darker(110);
    switch (suit) {
    case Suit::Cups:
        king.armR = {35, 160};
        king.armL = {-30, 30};
        break;
    case Suit::Pentacles:
        king.armL = {-18, 35};
        king.armR = {35, 165};
        king.cloth = QColor(0x2E, 0x3A, 0x2E);
        king.cloak = QColor(0x4A, 0x2A, 0x5A);
        break;
    case Suit::Swords:
        king.armR = {20, 178};
        king.armL = {-10, 60};
        break;
    case Suit::Wands:
        king.armR = {30, 150};
        king.armL = {-40, -10};
        break;
    }
    king.hold = [suit](QPainter &q, const Joints &j) { holdEmblem(q, suit, Rank::King, j); };
    drawFigure(p, king);
}

void drawQueen(QPainter &p, Suit suit, const Character &c)
{
    const Palette pal = suitPalette(suit);
    if (suit == Suit::Pentacles) {
        // An arbour of roses over her seat.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x3A, 0x7A, 0x3A), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(12, 30, 94, 120), 0, 180 * 16);
        for (int i = 0; i <= 8; ++i) {
            const double a = qDegreesToRadians(180.0 + i * 22.5);
            drawRose(p, QPointF(59 + 47 * qCos(a), 90 + 60 * qSin(a)), 3.4, QColor(0xE0, 0x50, 0x60));
        }
    }
    drawThrone(p, QRectF(30, 52, 58, 108), suit == Suit::Swords ? QColor(0x8A, 0x94, 0xA4) : pal.dark.lighter(120),
               true);
    Figure queen = seated(QPointF(59, 126), 96);
    queen.dress = Dress::Gown;
    queen.face = c.face;
    queen.cloth = c.cloth;
    queen.cloak = c.cloak;
    queen.hat = Hat::QueenCrown;
    queen.trim = kGold;
    switch (suit) {
    case Suit::Cups:
    case Suit::Pentacles:
        queen.armL = {-14, 70};
        queen.armR = {14, -70};
        break;
    case Suit::Swords:
        queen.armR = {20, 178};
        queen.armL = {-60, -160};
        break;
    case Suit::Wands:
        queen.armR = {25, 170};
        queen.armL = {-30, 100};
        break;
    }
    queen.hold = [suit](QPainter &q, const Joints &j) { holdEmblem(q, suit, Rank::Queen, j); };
    drawFigure(p, queen);
    if (suit == Suit::Pentacles)
        drawRabbit(p, QPointF(96, 166), 9);
    else if (suit == Suit::Wands)
        drawCat(p, QPointF(96, 164), 8);
}

void drawKnight(QPainter &p, Suit suit, const Character &c)
{
    static const Gait gaits[] = {Gait::Walk, Gait::Stand, Gait::Gallop, Gait::Rear};
    static const QColor coats[] = {QColor(0xF4, 0xF2, 0xEC), QColor(0x3A, 0x2E, 0x2A), QColor(0xA4, 0xA6, 0xAE),
                                   QColor(0xB8, 0x6A, 0x30)};
    static const QColor manes[] = {QColor(0xC8, 0xC4, 0xBC), QColor(0x1A, 0x14, 0x12), QColor(0x5A, 0x5C, 0x64),
                                   QColor(0x6A, 0x32, 0x14)};
    const int s = static_cast<int>(suit);
    const bool rearing = gaits[s] == Gait::Rear;
    BeastPose horse = beastAt(QPointF(rearing ? 64 : 56, 170), rearing ? 50 : 56, false, gaits[s], coats[s]);
    horse.mane = manes[s];
    horse.cloth = suitPalette(suit).dark;
    const QPointF saddle = drawBeast(p, Beast::Horse, horse);
    Figure knight = riding(saddle, 72, false);
    knight.dress = Dress::Armour;
    knight.face = c.face;
    knight.face.look = 0.7;
    knight.cloth = c.cloth;
    knight.legs = kSteel;
    knight.shoes = kSteelDark;
    knight.hat = Hat::Helmet;
    knight.hatColour = suitPalette(suit).main.lighter(130);
    if (rearing)
        knight.lean = -12;
    switch (suit) {
    case Suit::Cups: knight.armR = {70, 95}; break;
    case Suit::Pentacles: knight.armR = {60, 100}; break;
    case Suit::Swords:
        knight.armR = {120, 160};
        knight.lean = 10;
        break;
    case Suit::Wands: knight.armR = {100, 170}; break;
    }
    knight.hold = [suit](QPainter &q, const Joints &j) { holdEmblem(q, suit, Rank::Knight, j); };
    drawFigure(p, knight);
}

void drawPage(QPainter &p, Suit suit, const Character &c)
{
    Figure page = standing(QPointF(58, 170), 104);
    page.dress = Dress::Tunic;
    page.face = c.face;
    page.cloth = c.cloth;
    page.legs = suit == Suit::Wands ? QColor(0xE8, 0xC8, 0x70) : QColor(0xE8, 0xE0, 0xD0);
    page.belt = QColor(0x8A, 0x5A, 0x34);
    page.hat = Hat::Cap;
    page.hatColour = suitPalette(suit).dark;
    page.cloak = suit == Suit::Swords ? QColor(0xC8, 0x3A, 0x30) : QColor();
    switch (suit) {
    case Suit::Cups:
        page.armR = {40, 130};
        page.armL = {-15, 30};
        break;
    case Suit::Pentacles:
        page.armL = {-30, 80};
        page.armR = {30, -80};
        break;
    case Suit::Swords:
        page.armL = {-10, 60};
        page.armR = {10, -20};
        page.legL = {-14, -4};
        page.legR = {14, 4};
        break;
    case Suit::Wands:
        page.armL = {20, 120};
        page.armR = {30, 150};
        break;
    }
    page.hold = [suit](QPainter &q, const Joints &j) { holdEmblem(q, suit, Rank::Page, j); };
    drawFigure(p, page);
}

} // namespace

void drawCourtScene(QPainter &p, Suit suit, Rank rank)
{
    drawSetting(p, suit);
    const Character c = character(suit, rank);
    switch (rank) {
    case Rank::King: drawKing(p, suit, c); break;
    case Rank::Queen: drawQueen(p, suit, c); break;
    case Rank::Knight: drawKnight(p, suit, c); break;
    default: drawPage(p, suit, c); break;
    }
}

} // namespace hexaloom::cards::art
