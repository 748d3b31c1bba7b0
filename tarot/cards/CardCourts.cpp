#include "CardCourts.h"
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

// ---------------------------------------------------------------------------
// What the courts hold and sit on.

// A sceptre or rod in one hand, standing up from it by `length`.
void sceptre(QPainter &p, QPointF hand, double length, double angle = 0, bool orb = true)
{
    const QPointF top = hand + QTransform().rotate(angle).map(QPointF(0, -length));
    const QPointF foot = hand + QTransform().rotate(angle).map(QPointF(0, 8));
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    p.setPen(QPen(kGold, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    if (orb) {
        p.setPen(ink(0.6));
        p.setBrush(kGold);
        p.drawEllipse(top, 2.6, 2.6);
    }
}

// A cup with winged handles and a lid topped by a cross: the Queen of Cups' own.
void ornateCup(QPainter &p, QPointF c, double h)
{
    const Palette pal = suitPalette(Suit::Cups);
    p.setPen(ink(0.6, kGoldDark));
    p.setBrush(kGoldLight);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(c + QPointF(side * h * 0.2, -h * 0.2));
        wing.cubicTo(c + QPointF(side * h * 0.55, -h * 0.45), c + QPointF(side * h * 0.62, -h * 0.1),
                     c + QPointF(side * h * 0.5, h * 0.08));
        wing.quadTo(c + QPointF(side * h * 0.4, -h * 0.08), c + QPointF(side * h * 0.18, -h * 0.02));
        wing.closeSubpath();
        p.drawPath(wing);
    }
    drawCup(p, c, h, pal);
    p.setPen(ink(0.6, kGoldDark));
    p.setBrush(kGold);
    p.drawChord(QRectF(c.x() - h * 0.26, c.y() - h * 0.6, h * 0.52, h * 0.3), 0, 180 * 16);
    p.setPen(QPen(kGoldDark, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -h * 0.45), c + QPointF(0, -h * 0.68));
    p.drawLine(c + QPointF(-h * 0.07, -h * 0.6), c + QPointF(h * 0.07, -h * 0.6));
}

void drawGrapes(QPainter &p, QPointF top, double s)
{
    p.setPen(ink(0.5, QColor(0x2A, 0x10, 0x30)));
    p.setBrush(QColor(0x6A, 0x2E, 0x7A));
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= 3 - row; ++i)
            p.drawEllipse(top + QPointF((i - (3 - row) / 2.0) * s * 0.9, row * s * 0.8), s * 0.5, s * 0.5);
    p.setPen(ink(0.5, kLeafDark));
    p.setBrush(kLeaf);
    p.drawPath(leafPath(top + QPointF(0, -s * 0.4), s * 2.2, s * 0.9, -130));
}

// A horned head on a throne's post: the bull of Pentacles, the ram of Swords' seat.
void drawBullHead(QPainter &p, QPointF c, double s)
{
    p.setPen(ink(0.6));
    p.setBrush(QColor(0xE8, 0xDC, 0xC0));
    p.drawArc(QRectF(c.x() - s, c.y() - s * 1.2, s * 2, s * 1.2), 0, 180 * 16);
    p.setBrush(QColor(0x8A, 0x5A, 0x34));
    p.drawEllipse(c, s * 0.55, s * 0.7);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-s * 0.2, -s * 0.1), s * 0.08, s * 0.08);
    p.drawEllipse(c + QPointF(s * 0.2, -s * 0.1), s * 0.08, s * 0.08);
}

void drawLionMask(QPainter &p, QPointF c, double s)
{
    p.setPen(ink(0.6, QColor(0x6A, 0x30, 0x08)));
    p.setBrush(QColor(0xB8, 0x5E, 0x18));
    p.drawPath(starPath(c, s, s * 0.78, 12));
    p.setBrush(QColor(0xE8, 0xB0, 0x60));
    p.drawEllipse(c, s * 0.56, s * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-s * 0.2, -s * 0.12), s * 0.08, s * 0.08);
    p.drawEllipse(c + QPointF(s * 0.2, -s * 0.12), s * 0.08, s * 0.08);
}

void drawButterfly(QPainter &p, QPointF c, double s)
{
    p.setPen(ink(0.5));
    p.setBrush(QColor(0xE8, 0xE4, 0xF4));
    p.drawEllipse(c + QPointF(-s * 0.5, -s * 0.2), s * 0.5, s * 0.4);
    p.drawEllipse(c + QPointF(s * 0.5, -s * 0.2), s * 0.5, s * 0.4);
    p.drawEllipse(c + QPointF(-s * 0.35, s * 0.3), s * 0.32, s * 0.26);
    p.drawEllipse(c + QPointF(s * 0.35, s * 0.3), s * 0.32, s * 0.26);
}

void drawSalamander(QPainter &p, QPointF c, double s)
{
    QPainterPath body;
    body.moveTo(c + QPointF(-s, s * 0.1));
    body.cubicTo(c + QPointF(-s * 0.4, -s * 0.5), c + QPointF(s * 0.3, s * 0.5), c + QPointF(s, -s * 0.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, s * 0.34, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(body);
    p.setPen(QPen(QColor(0xE0, 0x70, 0x20), s * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(body);
    p.setPen(ink(0.5));
    p.setBrush(QColor(0xE0, 0x70, 0x20));
    p.drawEllipse(c + QPointF(s * 1.05, -s * 0.25), s * 0.2, s * 0.15);
}

Figure dressed(Figure f, const Character &c)
{
    f.face = c.face;
    f.cloth = c.cloth;
    f.cloak = c.cloak;
    return f;
}

// ---------------------------------------------------------------------------
// The Kings: each on his own throne, with his suit's sceptre and sign.

void drawKing(QPainter &p, Suit suit, const Character &c)
{
    const Palette pal = suitPalette(suit);
    Figure king;
    switch (suit) {
    case Suit::Cups:
        // His throne stands on a stone block in the moving sea; a fish leaps beside it.
        drawSeat(p, QRectF(20, 144, 58, 32), QColor(0xB8, 0xB4, 0xAC));
        drawThrone(p, QRectF(22, 60, 54, 88), pal.dark, false);
        drawFish(p, QPointF(98, 150), 6);
        king = dressed(seated(QPointF(49, 134), 84), c);
        king.armR = {35, 160};
        king.armL = {-30, 30};
        king.hold = [pal](QPainter &q, const Joints &j) {
            drawCup(q, j.handR + QPointF(0, -8), 22, pal);
            sceptre(q, j.handL, 22, 0, false);
        };
        break;
    case Suit::Pentacles:
        // Broad on his throne of bulls among the vines, the coin on his knee.
        drawThrone(p, QRectF(10, 58, 86, 104), QColor(0x3A, 0x2A, 0x1A), true);
        drawBullHead(p, QPointF(20, 74), 7);
        drawBullHead(p, QPointF(86, 74), 7);
        // A vine runs over the throne, its grapes hanging from it.
        {
            QPainterPath vine;
            vine.moveTo(0, 34);
            vine.cubicTo(30, 20, 50, 44, 70, 30);
            vine.cubicTo(86, 20, 100, 36, kPictureWidth, 26);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kWoodDark, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(vine);
        }
        for (const QPointF &at : {QPointF(14, 33), QPointF(46, 36), QPointF(80, 28), QPointF(106, 31)})
            drawGrapes(p, at, 4.2);
        king = dressed(seated(QPointF(52, 136), 104), c);
        king.cloth = QColor(0x2E, 0x3A, 0x2E);
        king.cloak = QColor(0x4A, 0x2A, 0x5A);
        king.legL = {-40, -4};
        king.legR = {20, 4};
        king.armR = {30, 20};
        king.armL = {-35, 170};
        king.hold = [pal](QPainter &q, const Joints &j) {
            drawPentacle(q, j.handR + QPointF(4, -2), 24, pal);
            sceptre(q, j.handL, 30);
            drawGrapes(q, j.hipL + QPointF(-2, 4), 3.2);
        };
        break;
    case Suit::Swords:
        // Upright and square to us, the sword held up at arm's length beside him.
        drawThrone(p, QRectF(38, 18, 46, 142), QColor(0x8A, 0x94, 0xA4), true);
        drawButterfly(p, QPointF(48, 40), 5);
        drawButterfly(p, QPointF(74, 40), 5);
        king = dressed(seated(QPointF(61, 126), 106), c);
        king.armR = {58, 168};
        king.armL = {-12, 25};
        king.hold = [](QPainter &q, const Joints &j) { swordHeld(q, j.handR, 70, 0); };
        break;
    case Suit::Wands:
        // Turned to his left on a throne of lions, leaning on his flowering rod.
        drawThrone(p, QRectF(56, 44, 56, 114), pal.dark, false);
        drawLionMask(p, QPointF(84, 60), 8);
        drawSalamander(p, QPointF(22, 168), 6);
        king = dressed(seated(QPointF(76, 128), 96), c);
        king.lean = -8;
        king.face.look = -0.7;
        king.legL = {-60, -6};
        king.legR = {-20, 0};
        king.armL = {-50, -150};
        king.armR = {20, -30};
        king.hold = [](QPainter &q, const Joints &j) {
            const QPointF top = j.handL + QPointF(-2, -22);
            wandFrom(q, QPointF(j.handL.x() + 2, 174), 174 - top.y(), -3);
        };
        break;
    }
    king.hat = Hat::Crown;
    king.sleeve = king.cloth.darker(110);
    drawFigure(p, king);
}

// ---------------------------------------------------------------------------
// The Queens.

void drawQueen(QPainter &p, Suit suit, const Character &c)
{
    const Palette pal = suitPalette(suit);
    Figure queen;
    switch (suit) {
    case Suit::Cups:
        // On her shell-backed throne at the water's edge, gazing into her ornate cup.
        drawThrone(p, QRectF(26, 58, 66, 102), pal.dark.lighter(120), true);
        p.setPen(ink(0.6));
        p.setBrush(QColor(0xF4, 0xE4, 0xD8));
        for (const QPointF &at : {QPointF(34, 112), QPointF(84, 112)}) {
            for (int i = 0; i < 5; ++i)
                p.drawPath(leafPath(at, 8, 3, 120 + i * 30));
        }
        queen = dressed(seated(QPointF(59, 132), 94), c);
        queen.armL = {-10, 40};
        queen.armR = {10, -40};
        queen.face.eyes = Eyes::Down;
        queen.hold = [](QPainter &q, const Joints &j) { ornateCup(q, (j.handL + j.handR) / 2 + QPointF(0, -4), 22); };
        break;
    case Suit::Pentacles: {
        // Under her bower of roses in the garden, the coin in her lap; a rabbit at her feet.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x3A, 0x7A, 0x3A), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(4, 24, 92, 130), 0, 180 * 16);
        for (int i = 0; i <= 8; ++i) {
            const double a = qDegreesToRadians(180.0 + i * 22.5);
            drawRose(p, QPointF(50 + 46 * qCos(a), 89 + 65 * qSin(a)), 3.4, QColor(0xE0, 0x50, 0x60));
        }
        drawSeat(p, QRectF(20, 112, 62, 40), QColor(0xC8, 0xB8, 0x98));
        drawBullHead(p, QPointF(26, 108), 5);
        queen = dressed(seated(QPointF(50, 138), 88), c);
        queen.armL = {-10, 35};
        queen.armR = {10, -35};
        queen.face.eyes = Eyes::Down;
        const Palette coinPal = pal;
        queen.hold = [coinPal](QPainter &q, const Joints &j) {
            drawPentacle(q, (j.handL + j.handR) / 2 + QPointF(0, 2), 24, coinPal);
        };
        break;
    }
    case Suit::Swords:
        // Seen side on, facing the open sky: the sword raised upright, her other hand held out.
        drawCloud(p, QPointF(34, 160), 60, QColor(0xF0, 0xF2, 0xF8));
        drawThrone(p, QRectF(8, 76, 44, 86), QColor(0x8A, 0x94, 0xA4), false);
        drawButterfly(p, QPointF(30, 92), 4);
        queen = dressed(seated(QPointF(42, 134), 90), c);
        queen.face.look = 0.8;
        queen.legL = {40, 0};
        queen.legR = {55, 4};
        queen.armL = {-40, -172};
        queen.armR = {75, 95};
        queen.hold = [](QPainter &q, const Joints &j) { swordHeld(q, j.handL, 70, 0); };
        break;
    case Suit::Wands:
        // Square on her throne of lions, knees apart, sunflower and rod; the black cat before her.
        drawThrone(p, QRectF(22, 46, 74, 112), pal.dark.lighter(120), false);
        drawLionMask(p, QPointF(28, 62), 7);
        drawLionMask(p, QPointF(90, 62), 7);
        queen = dressed(seated(QPointF(59, 126), 96), c);
        queen.legL = {-48, -4};
        queen.legR = {48, 4};
        queen.armR = {35, 168};
        queen.armL = {-45, 70};
        queen.hold = [](QPainter &q, const Joints &j) {
            wandFrom(q, j.handR + QPointF(0, 16), 96, 0);
            q.setPen(ink(0.9, kLeafDark));
            q.drawLine(j.handL, j.handL + QPointF(-2, -12));
            q.setPen(ink(0.6, QColor(0xC0, 0x80, 0x10)));
            q.setBrush(QColor(0xFF, 0xD0, 0x20));
            q.drawPath(starPath(j.handL + QPointF(-2, -14), 6.5, 3.8, 12));
            q.setBrush(QColor(0x6A, 0x3A, 0x14));
            q.drawEllipse(j.handL + QPointF(-2, -14), 2.8, 2.8);
        };
        break;
    }
    queen.dress = Dress::Gown;
    queen.hat = Hat::QueenCrown;
    queen.trim = kGold;
    drawFigure(p, queen);
    if (suit == Suit::Pentacles)
        drawRabbit(p, QPointF(98, 166), 9);
    else if (suit == Suit::Wands)
        drawCat(p, QPointF(59, 166), 8);
}

// ---------------------------------------------------------------------------
// The Knights, each horse in its own gait.

void drawKnight(QPainter &p, Suit suit, const Character &c)
{
    const Palette pal = suitPalette(suit);
    BeastPose horse;
    double riderHeight = 72;
    switch (suit) {
    case Suit::Cups:
        // A white horse walking quietly on by the river among the hills, the cup held out before him.
        p.setPen(ink(0.8, QColor(0x6A, 0x7A, 0x4A)));
        p.setBrush(vertical(96, 130, QColor(0xA8, 0xB8, 0x80), QColor(0x8A, 0xA0, 0x60)));
        p.drawPath(
            mountainPath({QPointF(-10, 124), QPointF(26, 100), QPointF(60, 118), QPointF(96, 96), QPointF(128, 116)}));
        drawGround(p, 124, QColor(0xB8, 0xC0, 0x80), 2, 0.8);
        drawRiver(p, {138, {40, 132}, {80, 150}, 140}, {148, {40, 142}, {80, 160}, 152});
        drawCypress(p, QPointF(100, 128), 26, QColor(0x3A, 0x6A, 0x3A));
        horse = beastAt(QPointF(40, 168), 52, false, Gait::Walk, QColor(0xF4, 0xF2, 0xEC));
        horse.mane = QColor(0xC8, 0xC4, 0xBC);
        riderHeight = 60;
        break;
    case Suit::Pentacles:
        // A heavy black horse standing still in the ploughed field.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x6A, 0x3A));
        p.drawPath(hillPath(150, 3, 1.2));
        horse = beastAt(QPointF(64, 172), 70, true, Gait::Stand, QColor(0x3A, 0x2E, 0x2A));
        horse.mane = QColor(0x1A, 0x14, 0x12);
        riderHeight = 80;
        break;
    case Suit::Swords:
        // Charging into the wind at full gallop.
        horse = beastAt(QPointF(56, 160), 64, false, Gait::Gallop, QColor(0xA4, 0xA6, 0xAE));
        horse.mane = QColor(0x5A, 0x5C, 0x64);
        break;
    case Suit::Wands:
        // His horse rears, turned back the way it came.
        horse = beastAt(QPointF(60, 172), 50, true, Gait::Rear, QColor(0xB8, 0x6A, 0x30));
        horse.mane = QColor(0x6A, 0x32, 0x14);
        break;
    }
    horse.cloth = pal.dark;
    QPointF saddle = drawBeast(p, Beast::Horse, horse);
    if (horse.gait == Gait::Rear) // forward on the sloping back, towards the withers
        saddle += QPointF(horse.facingLeft ? -5 : 5, -3);
    Figure knight = riding(saddle, riderHeight, horse.facingLeft);
    knight.dress = Dress::Armour;
    knight.face = c.face;
    knight.face.look = horse.facingLeft ? -0.7 : 0.7;
    knight.cloth = c.cloth;
    knight.legs = kSteel;
    knight.shoes = kSteelDark;
    knight.hat = Hat::Helmet;
    knight.hatColour = pal.main.lighter(130);
    switch (suit) {
    case Suit::Cups:
        knight.armR = {80, 92};
        knight.hold = [pal](QPainter &q, const Joints &j) { drawCup(q, j.handR + QPointF(2, -8), 20, pal); };
        break;
    case Suit::Pentacles:
        knight.armL = {-30, -70};
        knight.armR = {-10, -60};
        knight.face.eyes = Eyes::Down;
        knight.hold = [pal](QPainter &q, const Joints &j) {
            drawPentacle(q, (j.handL + j.handR) / 2 + QPointF(-4, -6), 22, pal);
        };
        break;
    case Suit::Swords:
        knight.lean = 18;
        knight.armR = {120, 150};
        knight.hold = [](QPainter &q, const Joints &j) { swordHeld(q, j.handR, 66, 55); };
        break;
    case Suit::Wands:
        knight.lean = 14;
        knight.armL = {-60, -170};
        knight.hold = [](QPainter &q, const Joints &j) { wandFrom(q, j.handL + QPointF(0, 14), 80, -8); };
        break;
    }
    drawFigure(p, knight);
}

// ---------------------------------------------------------------------------
// The Pages, standing, each in his own stance.

void drawPage(QPainter &p, Suit suit, const Character &c)
{
    const Palette pal = suitPalette(suit);
    Figure page;
    switch (suit) {
    case Suit::Cups:
        // At the shore, a hand on his hip, looking at the fish that rises from his cup.
        page = dressed(standing(QPointF(72, 170), 98), c);
        page.face.look = -0.6;
        page.armL = {-60, -130};
        page.armR = {40, -40};
        page.hold = [pal](QPainter &q, const Joints &j) {
            drawCup(q, j.handL + QPointF(0, -8), 20, pal);
            drawFish(q, j.handL + QPointF(2, -21), 4.5);
        };
        break;
    case Suit::Pentacles:
        // In the green field, holding the coin up to gaze at it.
        page = dressed(standing(QPointF(40, 152), 78), c);
        page.face.look = 0.6;
        page.face.eyes = Eyes::Open;
        page.legL = {-6, 2};
        page.legR = {10, 0};
        page.armL = {30, 140};
        page.armR = {60, 160};
        page.hold = [pal](QPainter &q, const Joints &j) {
            drawPentacle(q, (j.handL + j.handR) / 2 + QPointF(6, -12), 24, pal);
        };
        break;
    case Suit::Swords:
        // Braced on the windy hill, the sword swung up over his shoulder.
        page = dressed(standing(QPointF(52, 174), 104), c);
        page.cloak = QColor(0xC8, 0x3A, 0x30);
        page.lean = -10;
        page.face.look = -0.7;
        page.legL = {-24, -6};
        page.legR = {22, 8};
        page.armL = {50, 160};
        page.armR = {75, 170};
        page.hold = [](QPainter &q, const Joints &j) { swordHeld(q, (j.handL + j.handR) / 2, 72, 32); };
        break;
    case Suit::Wands:
        // Among the dunes, both hands on his tall rod, looking up at its leaves.
        page = dressed(standing(QPointF(82, 170), 92), c);
        page.legs = QColor(0xE8, 0xC8, 0x70);
        page.face.look = -0.7;
        page.legL = {-12, -2};
        page.armL = {-75, -120};
        page.armR = {-45, -105};
        page.hold = [](QPainter &q, const Joints &j) { wandFrom(q, QPointF(j.handL.x() - 10, 174), 124, 10); };
        break;
    }
    page.dress = Dress::Tunic;
    if (!page.legs.isValid() || suit != Suit::Wands)
        page.legs = QColor(0xE8, 0xE0, 0xD0);
    page.belt = QColor(0x8A, 0x5A, 0x34);
    page.hat = Hat::Cap;
    page.hatColour = pal.dark;
    if (suit != Suit::Swords)
        page.cloak = QColor();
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
