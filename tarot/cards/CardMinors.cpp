#include "CardMinors.h"
#include "CardFigures.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <array>
#include <QPainter>
#include <QtMath>

namespace hexaloom::cards::art {

namespace {

// Each numbered card and Ace is one short scene on its suit's sky, made from
// the card's meaning, with its symbols drawn large and apart so they still
// count at a glance.

const QColor kGrass(0x8C, 0xB8, 0x5E);
const QColor kMeadow(0x7A, 0xAA, 0x50);
const QColor kSea(0x4A, 0x88, 0xC8);
const QColor kSand(0xE0, 0xC8, 0x90);
const QColor kNight(0x1A, 0x22, 0x48);
const QColor kWhiteCloth(0xF4, 0xF0, 0xE6);
const QColor kRed(0xB8, 0x34, 0x2C);
const QColor kBlue(0x3A, 0x5C, 0xA8);
const QColor kYellow(0xE8, 0xB8, 0x40);
const QColor kBrown(0x8A, 0x5A, 0x34);
const QColor kGoldHair(0xD8, 0xA4, 0x48);
const QColor kBrownHair(0x6A, 0x3A, 0x16);
const QColor kDarkHair(0x32, 0x22, 0x18);
const QColor kRedHair(0xB0, 0x50, 0x22);
const QColor kGreyHair(0xC8, 0xC6, 0xC0);

void cup(QPainter &p, QPointF c, double h, double angle = 0)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    drawCup(p, QPointF(0, 0), h, suitPalette(Suit::Cups));
    p.restore();
}

void coin(QPainter &p, QPointF c, double h)
{
    drawPentacle(p, c, h, suitPalette(Suit::Pentacles));
}

// A sword stuck point down in the ground at `tip`, leaning by `lean` degrees.
void swordInGround(QPainter &p, QPointF tip, double h, double lean = 0)
{
    const QPointF offset = QTransform().rotate(180 + lean).map(QPointF(0, -0.5 * h));
    drawSword(p, tip - offset, h, 180 + lean);
}

// A sword held with its grip at `grip`, pointing along `angle` (0 points up).
void swordHeld(QPainter &p, QPointF grip, double h, double angle)
{
    const QPointF offset = QTransform().rotate(angle).map(QPointF(0, 0.32 * h));
    drawSword(p, grip - offset, h, angle);
}

// The wands of a scene are long and slim, so that several stand clear of each other.
constexpr double kSlim = 0.6;

void wand(QPainter &p, QPointF c, double h, double angle = 0)
{
    drawWand(p, c, h, angle, kSlim);
}

// A wand whose lower end is at `foot`, leaning by `angle` degrees.
void wandFrom(QPainter &p, QPointF foot, double h, double angle = 0)
{
    const QPointF offset = QTransform().rotate(angle).map(QPointF(0, 0.48 * h));
    wand(p, foot - offset, h, angle);
}

void nightSky(QPainter &p, const QColor &top, const QColor &bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, kPictureHeight, top, bottom));
    p.drawRect(QRectF(0, 0, kPictureWidth, kPictureHeight));
}

void flowersIn(QPainter &p, QPointF brim, double w)
{
    for (int i = -1; i <= 1; ++i)
        drawFlower(p, brim + QPointF(i * w * 0.28, -2 - (i == 0 ? 2 : 0)), w * 0.16, QColor(0xFC, 0xFC, 0xF4));
}

Figure person(QPointF feet, double h, Dress dress, const QColor &cloth)
{
    Figure f = standing(feet, h);
    f.dress = dress;
    f.cloth = cloth;
    f.legs = cloth.darker(140);
    if (dress == Dress::Gown || dress == Dress::Robe)
        f.trim = QColor();
    return f;
}

// ---------------------------------------------------------------------------
// Cups: feeling, love and the water of the heart.

void cupsAce(QPainter &p)
{
    drawGlow(p, QPointF(59, 80), 60, QColor(0xFF, 0xFF, 0xF0, 220));
    drawWater(p, 128, kSea);
    for (const QPointF &at : {QPointF(22, 150), QPointF(96, 160), QPointF(70, 170)}) {
        p.setPen(ink(0.7, kLeafDark));
        p.setBrush(kLeaf);
        p.drawEllipse(at, 11, 3.6);
    }
    drawFlower(p, QPointF(22, 146), 4.6, QColor(0xF4, 0xA8, 0xC0));
    drawFlower(p, QPointF(96, 156), 4.2, QColor(0xF4, 0xA8, 0xC0));
    // Five streams run over the brim into the pool.
    p.setBrush(Qt::NoBrush);
    for (int i = -2; i <= 2; ++i) {
        QPainterPath stream;
        stream.moveTo(59 + i * 6, 62);
        stream.cubicTo(59 + i * 14, 62, 59 + i * 20, 90, 59 + i * 22, 132);
        p.setPen(QPen(QColor(0x8C, 0xC4, 0xF0), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stream);
    }
    cup(p, QPointF(59, 96), 72);
    drawBird(p, QPointF(59, 36), 9, QColor(0xFC, 0xFC, 0xFC));
}

void cupsTwo(QPainter &p)
{
    drawGround(p, 144, kGrass, 2, 0.5);
    drawHouse(p, QPointF(59, 138), 18, QColor(0xE8, 0xDC, 0xC0), kRed);
    // A winged heart over the two who pledge their cups to each other.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(59 + side * 4, 58);
        wing.cubicTo(59 + side * 12, 46, 59 + side * 22, 46, 59 + side * 26, 50);
        wing.cubicTo(59 + side * 20, 54, 59 + side * 16, 60, 59 + side * 6, 62);
        wing.closeSubpath();
        p.setPen(ink(0.7, QColor(0x80, 0x70, 0x60)));
        p.setBrush(QColor(0xFC, 0xF8, 0xF0));
        p.drawPath(wing);
    }
    p.setPen(ink(0.9, QColor(0x7A, 0x10, 0x1A)));
    p.setBrush(vertical(50, 70, QColor(0xF0, 0x50, 0x5A), QColor(0xB0, 0x18, 0x28)));
    p.drawPath(heartPath(QPointF(59, 60), 18));
    Figure man = person(QPointF(32, 168), 92, Dress::Tunic, kYellow);
    man.legs = kRed;
    man.belt = kBrown;
    man.hat = Hat::Wreath;
    man.hatColour = QColor(0x5A, 0x9A, 0x36);
    man.face.hair = kBrownHair;
    man.face.look = 0.6;
    man.armR = {70, 100};
    man.hold = [](QPainter &q, const Joints &j) { cup(q, j.handR + QPointF(2, -8), 20); };
    drawFigure(p, man);
    Figure woman = person(QPointF(86, 168), 88, Dress::Gown, QColor(0x6A, 0x9A, 0xD8));
    woman.hat = Hat::Wreath;
    woman.hatColour = QColor(0xD0, 0x50, 0x60);
    woman.face.hair = kGoldHair;
    woman.face.style = Hair::Long;
    woman.face.look = -0.6;
    woman.face.young = true;
    woman.armL = {-70, -100};
    woman.hold = [](QPainter &q, const Joints &j) { cup(q, j.handL + QPointF(-2, -8), 20); };
    drawFigure(p, woman);
}

void cupsThree(QPainter &p)
{
    drawGround(p, 146, kGrass, 2, 1.1);
    for (const QPointF &at : {QPointF(10, 166), QPointF(108, 168), QPointF(20, 172)}) {
        p.setPen(ink(0.7, QColor(0x8A, 0x4A, 0x10)));
        p.setBrush(QColor(0xE8, 0x8A, 0x30));
        p.drawEllipse(at, 6, 4.4);
    }
    const struct {
        QPointF feet;
        QColor cloth;
        QColor hair;
        double look;
        bool back;
    } dancers[] = {{QPointF(28, 168), kRed, kGoldHair, 0.5, false},
                   {QPointF(90, 168), QColor(0x4A, 0x9A, 0x5A), kRedHair, -0.5, false},
                   {QPointF(59, 172), kWhiteCloth, kDarkHair, 0, true}};
    for (const auto &d : dancers) {
        Figure f = person(d.feet, 86, Dress::Gown, d.cloth);
        f.face.hair = d.hair;
        f.face.style = Hair::Long;
        f.face.look = d.look;
        f.face.young = true;
        f.face.mouth = Mouth::Smile;
        f.face.fromBehind = d.back;
        f.hat = Hat::Wreath;
        f.hatColour = QColor(0x5A, 0x9A, 0x36);
        // Each raises her cup on the outside, so the three stand apart.
        const bool left = d.feet.x() < 59 && !d.back;
        if (left) {
            f.armL = {-160, -178};
            f.armR = {30, -40};
        } else {
            f.armR = {d.back ? 172.0 : 160.0, 178};
            f.armL = {-30, 40};
        }
        f.hold = [left](QPainter &q, const Joints &j) { cup(q, (left ? j.handL : j.handR) + QPointF(0, -9), 20); };
        drawFigure(p, f);
    }
}

void cupsFour(QPainter &p)
{
    drawGround(p, 140, kGrass, 2, 2.0);
    drawTree(p, QPointF(98, 150), 96, QColor(0x4A, 0x8A, 0x3A));
    Figure man;
    man.h = 84;
    man.hips = QPointF(76, 150);
    man.legL = {-75, 100};
    man.legR = {75, -100};
    man.armL = {22, 95};
    man.armR = {-22, -95};
    man.dress = Dress::Tunic;
    man.cloth = QColor(0x5A, 0x8A, 0x5A);
    man.legs = kBlue;
    man.face.hair = kBrownHair;
    man.face.eyes = Eyes::Down;
    man.face.mouth = Mouth::Sad;
    man.face.look = -0.2;
    drawFigure(p, man);
    // Three cups on the grass before him, and a fourth held out to him from a cloud that he does not see.
    for (const QPointF &at : {QPointF(16, 156), QPointF(34, 162), QPointF(52, 166)})
        cup(p, at, 20);
    drawGlow(p, QPointF(28, 44), 16, QColor(0xFF, 0xFF, 0xE0, 200));
    p.setPen(QPen(kInk, 5.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 68), QPointF(28, 56));
    p.setPen(QPen(QColor(0xF4, 0xF2, 0xEA), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 68), QPointF(28, 56));
    cup(p, QPointF(28, 42), 20);
    p.setPen(ink(0.7, kSkinLine));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(28, 53.5), 3.6, 2.8);
    drawCloud(p, QPointF(28, 70), 38);
}

void cupsFive(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(100, 140, QColor(0x5A, 0x80, 0xB0), QColor(0x3A, 0x60, 0x98)));
    p.drawRect(QRectF(0, 112, kPictureWidth, 30));
    drawCastle(p, QPointF(100, 112), 24, QColor(0xB8, 0xB0, 0xA8));
    p.setPen(ink(1.0));
    p.setBrush(QColor(0xA8, 0xA0, 0x98));
    QPainterPath bridge;
    bridge.moveTo(0, 122);
    bridge.lineTo(40, 122);
    bridge.lineTo(40, 134);
    bridge.quadTo(20, 112, 0, 134);
    bridge.closeSubpath();
    p.drawPath(bridge);
    drawGround(p, 140, QColor(0x7A, 0x9A, 0x5A), 2, 0.3);
    Figure mourner = person(QPointF(62, 166), 100, Dress::Robe, QColor(0x2C, 0x2A, 0x34));
    mourner.cloak = QColor(0x24, 0x22, 0x2C);
    mourner.hat = Hat::Hood;
    mourner.hatColour = QColor(0x2C, 0x2A, 0x34);
    mourner.face.eyes = Eyes::Down;
    mourner.face.mouth = Mouth::Sad;
    mourner.face.look = -0.5;
    mourner.armL = {28, 150};
    mourner.armR = {-28, -150};
    drawFigure(p, mourner);
    // Three cups spilled before him, two still standing behind.
    const QColor wine(0x9A, 0x1A, 0x2A, 200);
    for (const QPointF &at : {QPointF(14, 146), QPointF(32, 154), QPointF(16, 164)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(wine);
        p.drawEllipse(at + QPointF(-12, 3), 8, 2.5);
        cup(p, at, 18, -100);
    }
    cup(p, QPointF(96, 148), 18);
    cup(p, QPointF(108, 158), 18);
}

void cupsSix(QPainter &p)
{
    drawHouse(p, QPointF(96, 116), 34, QColor(0xF0, 0xE4, 0xC8), QColor(0x9A, 0x4A, 0x2A));
    drawGround(p, 116, kGrass, 1, 0.7);
    Figure older = person(QPointF(40, 138), 70, Dress::Tunic, kRed);
    older.legs = kYellow;
    older.hat = Hat::Cap;
    older.hatColour = kBlue;
    older.face.hair = kBrownHair;
    older.face.young = true;
    older.face.look = 0.6;
    older.face.mouth = Mouth::Smile;
    older.armL = {-10, 70};
    older.armR = {55, 95};
    older.hold = [](QPainter &q, const Joints &j) {
        cup(q, j.handR + QPointF(4, -8), 18);
        flowersIn(q, j.handR + QPointF(4, -15), 14);
    };
    drawFigure(p, older);
    Figure younger = person(QPointF(80, 140), 56, Dress::Gown, kYellow);
    younger.face.hair = kGoldHair;
    younger.face.style = Hair::Bun;
    younger.face.young = true;
    younger.face.look = -0.6;
    younger.armL = {-60, -110};
    drawFigure(p, younger);
    // A stone ledge with five more cups of flowers.
    p.setPen(ink(0.9));
    p.setBrush(vertical(148, 176, QColor(0xD8, 0xD0, 0xC0), QColor(0xA8, 0xA0, 0x94)));
    p.drawRect(QRectF(-2, 150, kPictureWidth + 4, 30));
    for (int i = 0; i < 5; ++i) {
        const QPointF at(14 + i * 22.5, 160);
        cup(p, at, 18);
        flowersIn(p, at + QPointF(0, -8), 14);
    }
}

void drawVision(QPainter &p, int which, QPointF c)
{
    switch (which) {
    case 0: drawSmallStar(p, c, 4.5, kGoldLight); break;
    case 1:
        p.setPen(ink(0.6, QColor(0x7A, 0x10, 0x1A)));
        p.setBrush(QColor(0xE0, 0x40, 0x50));
        p.drawPath(heartPath(c, 9));
        break;
    case 2: drawCastle(p, c + QPointF(0, 4), 9, QColor(0xC8, 0xC0, 0xB8)); break;
    case 3:
        p.setPen(ink(0.6));
        p.setBrush(QColor(0x50, 0xC0, 0xD8));
        p.drawPath(starPath(c, 4.5, 2.5, 4, 0));
        break;
    case 4:
        p.setPen(ink(1.4, kLeaf));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 4, 3.4);
        break;
    case 5: {
        QPainterPath snake;
        snake.moveTo(c + QPointF(-4, 3));
        snake.cubicTo(c + QPointF(-4, -4), c + QPointF(4, 4), c + QPointF(3, -4));
        p.setPen(ink(1.6, QColor(0x4A, 0x8A, 0x3A)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(snake);
        break;
    }
    default:
        p.setPen(ink(0.6));
        p.setBrush(QColor(0xE8, 0xE4, 0xF4));
        p.drawChord(QRectF(c.x() - 4, c.y() - 5, 8, 12), 0, 180 * 16);
        break;
    }
}

void cupsSeven(QPainter &p)
{
    nightSky(p, QColor(0x6A, 0x7A, 0xC0), QColor(0xC8, 0xC8, 0xEC));
    const QPointF places[] = {QPointF(20, 62),  QPointF(46, 54), QPointF(72, 54), QPointF(98, 62),
                              QPointF(33, 102), QPointF(59, 98), QPointF(85, 102)};
    for (int i = 0; i < 7; ++i) {
        drawCloud(p, places[i] + QPointF(0, 12), 26);
        cup(p, places[i], 20);
        drawVision(p, i, places[i] + QPointF(0, -15));
    }
    Figure dreamer = person(QPointF(59, 200), 92, Dress::Robe, QColor(0x2A, 0x2A, 0x3A));
    dreamer.face.fromBehind = true;
    dreamer.face.hair = QColor(0x1A, 0x16, 0x14);
    dreamer.armR = {130, 150};
    dreamer.hands = QColor(0x2A, 0x2A, 0x3A);
    drawFigure(p, dreamer);
}

void cupsEight(QPainter &p)
{
    nightSky(p, kNight, QColor(0x4A, 0x5A, 0x8A));
    drawMoonDisc(p, QPointF(90, 30), 12);
    p.setPen(ink(0.8, QColor(0x2A, 0x2A, 0x3A)));
    p.setBrush(vertical(60, 140, QColor(0x6A, 0x6A, 0x7A), QColor(0x3A, 0x3A, 0x4A)));
    p.drawPath(mountainPath({QPointF(0, 110), QPointF(30, 84), QPointF(56, 110), QPointF(92, 70), QPointF(118, 96)}));
    QPainterPath path;
    path.moveTo(20, 176);
    path.cubicTo(60, 150, 70, 130, 90, 112);
    path.lineTo(94, 114);
    path.cubicTo(80, 134, 74, 156, 44, 176);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x80, 0x70));
    p.drawPath(path);
    Figure walker = person(QPointF(86, 132), 54, Dress::Robe, kRed);
    walker.face.fromBehind = true;
    walker.face.hair = kBrownHair;
    walker.armR = {20, 10};
    walker.hold = [](QPainter &q, const Joints &j) {
        q.setPen(QPen(kWoodDark, 1.6, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(j.handR + QPointF(-1, -14), j.handR + QPointF(2, 22));
    };
    drawFigure(p, walker);
    // Eight cups left behind: five below, three on them with a gap between.
    for (int i = 0; i < 5; ++i)
        cup(p, QPointF(12 + i * 17, 164), 18);
    for (const double x : {20.0, 37.0, 71.0})
        cup(p, QPointF(x, 145), 18);
}

void cupsNine(QPainter &p)
{
    // A contented host before his nine cups, set out in an arch.
    p.setPen(ink(0.8));
    p.setBrush(vertical(40, 176, QColor(0x3A, 0x5A, 0xA0), QColor(0x24, 0x3A, 0x70)));
    p.drawRect(QRectF(0, 110, kPictureWidth, 40));
    for (int i = 0; i < 9; ++i) {
        const double a = qDegreesToRadians(192.0 + i * 156.0 / 8);
        cup(p, QPointF(59 + 48 * qCos(a), 104 + 50 * qSin(a)), 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xA8, 0x78));
    p.drawRect(QRectF(0, 150, kPictureWidth, 26));
    p.setPen(ink(0.9));
    p.setBrush(vertical(130, 150, kWoodLight, kWood));
    p.drawRect(QRectF(28, 134, 62, 8));
    Figure host = seated(QPointF(59, 136), 86);
    host.dress = Dress::Robe;
    host.cloth = QColor(0xE8, 0xE0, 0xD0);
    host.trim = kRed;
    host.hat = Hat::Cap;
    host.hatColour = kRed;
    host.face.hair = kBrownHair;
    host.face.beard = Beard::Short;
    host.face.mouth = Mouth::Smile;
    host.armL = {20, 95};
    host.armR = {-20, -95};
    drawFigure(p, host);
}

void cupsTen(QPainter &p)
{
    drawGround(p, 138, kGrass, 3, 0.2);
    drawHouse(p, QPointF(100, 134), 18, QColor(0xF0, 0xE4, 0xC8), kRed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0xA8, 0xE0));
    QPainterPath river;
    river.moveTo(0, 150);
    river.cubicTo(40, 140, 60, 152, 118, 144);
    river.lineTo(118, 150);
    river.cubicTo(60, 158, 40, 148, 0, 158);
    river.closeSubpath();
    p.drawPath(river);
    drawRainbow(p, QPointF(59, 100), 52, 10);
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(180.0 + 8 + i * 164.0 / 9);
        cup(p, QPointF(59 + 47 * qCos(a), 100 + 47 * qSin(a)), 14);
    }
    Figure man = person(QPointF(36, 172), 74, Dress::Tunic, kBlue);
    man.legs = kRed;
    man.face.hair = kBrownHair;
    man.armL = {-150, -170};
    man.armR = {60, 90};
    drawFigure(p, man);
    Figure woman = person(QPointF(56, 172), 70, Dress::Gown, kRed);
    woman.face.hair = kGoldHair;
    woman.face.style = Hair::Long;
    woman.face.young = true;
    woman.armR = {150, 170};
    woman.armL = {-60, -90};
    drawFigure(p, woman);
    for (const auto &[x, h, hair] : {std::tuple{86.0, 42.0, kGoldHair}, std::tuple{102.0, 38.0, kBrownHair}}) {
        Figure child = person(QPointF(x, 174), h, Dress::Tunic, x < 90 ? kYellow : QColor(0x5A, 0xA0, 0x5A));
        child.face.hair = hair;
        child.face.young = true;
        child.face.mouth = Mouth::Smile;
        child.armL = {-120, -100};
        child.armR = {120, 100};
        child.legL = {-20, -10};
        child.legR = {25, 40};
        drawFigure(p, child);
    }
}

// ---------------------------------------------------------------------------
// Pentacles: work, money, the body and the garden.

void pentaclesAce(QPainter &p)
{
    p.setPen(ink(0.8, QColor(0x70, 0x80, 0x90)));
    p.setBrush(vertical(100, 140, QColor(0xE8, 0xEC, 0xF4), QColor(0xA8, 0xB4, 0xC8)));
    p.drawPath(
        mountainPath({QPointF(0, 124), QPointF(34, 104), QPointF(62, 120), QPointF(92, 100), QPointF(118, 118)}));
    drawGround(p, 126, kMeadow, 2, 0.4);
    QPainterPath path;
    path.moveTo(52, 134);
    path.cubicTo(60, 150, 40, 160, 46, 176);
    path.lineTo(72, 176);
    path.cubicTo(64, 160, 70, 150, 60, 134);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kSand);
    p.drawPath(path);
    // A hedge with an arch of roses over the way.
    p.setPen(ink(0.8, kLeafDark));
    p.setBrush(QColor(0x3A, 0x7A, 0x3A));
    p.drawRoundedRect(QRectF(-4, 128, 46, 16), 6, 6);
    p.drawRoundedRect(QRectF(76, 128, 46, 16), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x3A), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(42, 108, 34, 40), 0, 180 * 16);
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(180.0 + i * 30.0);
        drawRose(p, QPointF(59 + 17 * qCos(a), 128 + 20 * qSin(a)), 2.8, kRed);
    }
    for (const double x : {14.0, 30.0, 88.0, 104.0})
        drawFlower(p, QPointF(x, 164), 4.2, QColor(0xFC, 0xFC, 0xF4));
    drawGlow(p, QPointF(59, 60), 50, QColor(0xFF, 0xFF, 0xE0, 230));
    drawRays(p, QPointF(59, 60), 32, 46, 24, QColor(0xD8, 0xA6, 0x38, 140), 1.4, 7.5);
    coin(p, QPointF(59, 60), 58);
}

void pentaclesTwo(QPainter &p)
{
    // Dancing on the shore, he keeps two coins in the air in one endless loop
    // while the ships ride the high waves behind him.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(96, 150, QColor(0x5A, 0x96, 0xD0), QColor(0x2A, 0x5A, 0xA0)));
    p.drawRect(QRectF(0, 104, kPictureWidth, 50));
    QPainterPath waves;
    waves.moveTo(0, 110);
    for (int i = 0; i <= 12; ++i)
        waves.lineTo(i * 10, 106 - 10 * qSin(i * 0.9));
    waves.lineTo(kPictureWidth, 130);
    waves.lineTo(0, 130);
    waves.closeSubpath();
    p.setBrush(QColor(0x3A, 0x76, 0xB8));
    p.drawPath(waves);
    drawShip(p, QPointF(20, 100), 22, QColor(0xF4, 0xEC, 0xDA));
    drawShip(p, QPointF(96, 110), 18, QColor(0xF4, 0xEC, 0xDA));
    drawGround(p, 150, kSand, 2, 0.8);
    Figure juggler = person(QPointF(60, 170), 94, Dress::Tunic, kRed);
    juggler.legs = QColor(0xE8, 0xB8, 0x40);
    juggler.belt = kGold;
    juggler.hat = Hat::Cap;
    juggler.hatColour = QColor(0x3A, 0x7A, 0x4A);
    juggler.face.hair = kBrownHair;
    juggler.face.young = true;
    juggler.face.mouth = Mouth::Smile;
    juggler.face.look = -0.2;
    juggler.legL = {-8, -2};
    juggler.legR = {40, -40};
    juggler.armL = {-60, -20};
    juggler.armR = {60, 60};
    juggler.hold = [](QPainter &q, const Joints &j) {
        const QPointF a = j.handL + QPointF(-2, -12);
        const QPointF b = j.handR + QPointF(4, -10);
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(QColor(0x3A, 0x8A, 0x3A), 2.0, Qt::SolidLine, Qt::RoundCap));
        q.drawPath(lemniscate((a + b) / 2, (b.x() - a.x()) / 2 + 12));
        coin(q, a, 24);
        coin(q, b, 24);
    };
    drawFigure(p, juggler);
}

void pentaclesThree(QPainter &p)
{
    // A mason at work in a church arch, showing the plan to the two who commissioned it.
    drawArchway(p, QRectF(-6, 10, kPictureWidth + 12, 170), QColor(0xC8, 0xBC, 0xA8));
    for (const QPointF &at : {QPointF(59, 34), QPointF(40, 54), QPointF(78, 54)})
        coin(p, at, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA8, 0x98, 0x80));
    p.drawRect(QRectF(0, 160, kPictureWidth, 16));
    p.setPen(ink(0.9));
    p.setBrush(kWood);
    p.drawRect(QRectF(10, 146, 40, 6));
    p.drawRect(QRectF(14, 152, 5, 20));
    p.drawRect(QRectF(41, 152, 5, 20));
    Figure mason = person(QPointF(30, 146), 70, Dress::Tunic, QColor(0x6A, 0x7A, 0x8A));
    mason.legs = kBrown;
    mason.face.hair = kBrownHair;
    mason.face.look = 0.6;
    mason.armR = {120, 160};
    mason.armL = {-30, 60};
    mason.hold = [](QPainter &q, const Joints &j) {
        q.setPen(QPen(kWoodDark, 1.8, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(j.handR, j.handR + QPointF(4, -9));
        q.setPen(ink(0.6));
        q.setBrush(kSteel);
        q.drawRect(QRectF(j.handR.x() + 1, j.handR.y() - 13, 7, 4));
    };
    drawFigure(p, mason);
    Figure monk = person(QPointF(78, 174), 64, Dress::Robe, QColor(0x8A, 0x7A, 0x6A));
    monk.hat = Hat::Hood;
    monk.hatColour = QColor(0x7A, 0x6A, 0x5A);
    monk.face.look = -0.6;
    monk.face.eyes = Eyes::Down;
    drawFigure(p, monk);
    Figure patron = person(QPointF(100, 174), 60, Dress::Robe, QColor(0x9A, 0x3A, 0x6A));
    patron.face.hair = kGreyHair;
    patron.face.style = Hair::Bald;
    patron.face.look = -0.6;
    patron.armL = {-50, -80};
    patron.hold = [](QPainter &q, const Joints &j) { drawScroll(q, j.handL + QPointF(-4, -2), 12, 8); };
    drawFigure(p, patron);
}

void pentaclesFour(QPainter &p)
{
    // He clutches one coin to his chest, wears one on his crown and keeps two under his feet.
    p.setPen(ink(0.7, QColor(0x5A, 0x5A, 0x50)));
    p.setBrush(QColor(0xB8, 0xB4, 0xA8));
    for (const QRectF &r :
         {QRectF(0, 100, 18, 40), QRectF(16, 110, 14, 30), QRectF(88, 104, 16, 36), QRectF(102, 96, 16, 44)})
        p.drawRect(r);
    drawGround(p, 140, QColor(0x9A, 0xB0, 0x7A), 1, 0.2);
    drawSeat(p, QRectF(34, 120, 50, 36), kWood);
    p.setPen(ink(0.6, kGoldDark));
    p.drawLine(QPointF(34, 138), QPointF(84, 138));
    Figure miser = seated(QPointF(59, 124), 90);
    miser.cloth = kRed;
    miser.cloak = QColor(0x3A, 0x5A, 0x9A);
    miser.hat = Hat::Crown;
    miser.face.hair = kDarkHair;
    miser.face.beard = Beard::Short;
    miser.face.mouth = Mouth::Sad;
    miser.armL = {18, 80};
    miser.armR = {-18, -80};
    miser.legL = {-40, -8};
    miser.legR = {40, 8};
    miser.hold = [](QPainter &q, const Joints &j) { coin(q, (j.handL + j.handR) / 2 + QPointF(0, 2), 24); };
    const Joints j = drawFigure(p, miser);
    coin(p, j.head + QPointF(0, -22), 16);
    coin(p, j.footL + QPointF(-4, 6), 18);
    coin(p, j.footR + QPointF(4, 6), 18);
}

void pentaclesFive(QPainter &p)
{
    // Two in need pass through the snow under a lit church window; the church
    // door stands open behind them.
    nightSky(p, QColor(0x2A, 0x34, 0x4A), QColor(0x6A, 0x74, 0x8A));
    p.setPen(ink(0.9));
    p.setBrush(vertical(0, 176, QColor(0x8A, 0x84, 0x7C), QColor(0x5A, 0x54, 0x4C)));
    p.drawRect(QRectF(56, -4, 70, 150));
    const QRectF door(90, 106, 22, 40);
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.drawPath(archPath(door));
    QPainterPath leaf; // swung inwards on its hinge
    leaf.moveTo(door.left(), door.top() + 10);
    leaf.lineTo(door.left() + 7, door.top() + 14);
    leaf.lineTo(door.left() + 7, door.bottom() - 2);
    leaf.lineTo(door.left(), door.bottom());
    leaf.closeSubpath();
    p.setBrush(kWood);
    p.drawPath(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x80, 110));
    QPainterPath spill;
    spill.moveTo(door.bottomLeft());
    spill.lineTo(door.bottomRight());
    spill.lineTo(door.right() + 10, 176);
    spill.lineTo(door.left() - 14, 176);
    spill.closeSubpath();
    p.setPen(ink(0.9));
    const QRectF window(62, 12, 48, 84);
    p.setBrush(QColor(0xFF, 0xE8, 0x90));
    p.drawPath(archPath(window));
    drawGlow(p, window.center(), 40, QColor(0xFF, 0xE8, 0x90, 90));
    for (const QPointF &at : {QPointF(75, 38), QPointF(97, 38), QPointF(86, 58), QPointF(75, 78), QPointF(97, 78)})
        coin(p, at, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(130, 176, QColor(0xF4, 0xF6, 0xFA), QColor(0xC8, 0xD0, 0xE0)));
    p.drawPath(hillPath(146, 1, 0.6));
    p.setBrush(QColor(0xFF, 0xE0, 0x80, 110));
    p.drawPath(spill);
    Figure lame = person(QPointF(26, 168), 70, Dress::Tunic, QColor(0x7A, 0x6A, 0x5A));
    lame.legs = QColor(0x8A, 0x7A, 0x6A);
    lame.hat = Hat::Bandage;
    lame.face.hair = kBrownHair;
    lame.face.mouth = Mouth::Sad;
    lame.face.look = 0.4;
    lame.legR = {20, 30};
    lame.armL = {-20, -10};
    lame.armR = {20, 5};
    lame.hold = [](QPainter &q, const Joints &j) {
        for (const QPointF &hand : {j.handL, j.handR}) {
            q.setPen(QPen(kWoodDark, 1.8, Qt::SolidLine, Qt::RoundCap));
            q.drawLine(hand + QPointF(0, -6), hand + QPointF(0, 30));
        }
    };
    drawFigure(p, lame);
    Figure cold = person(QPointF(52, 170), 66, Dress::Robe, QColor(0x5A, 0x6A, 0x5A));
    cold.hat = Hat::Hood;
    cold.hatColour = QColor(0x6A, 0x4A, 0x5A);
    cold.face.eyes = Eyes::Down;
    cold.face.mouth = Mouth::Sad;
    cold.face.look = 0.3;
    cold.armL = {25, 120};
    cold.armR = {-25, -120};
    drawFigure(p, cold);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 220));
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF(std::fmod(i * 37.0, 118), std::fmod(i * 53.0, 150) + 6), 1.2, 1.2);
}

void pentaclesSix(QPainter &p)
{
    // A merchant weighs out coins with his scales and gives to two who kneel.
    drawGround(p, 140, kMeadow, 2, 1.0);
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        coin(p, QPointF(36 + (i % 3) * 23, 28 + row * 20), 16);
    }
    Figure giver = person(QPointF(60, 170), 96, Dress::Robe, kRed);
    giver.cloak = QColor(0x6A, 0x2A, 0x4A);
    giver.trim = kGold;
    giver.hat = Hat::Cap;
    giver.hatColour = QColor(0x6A, 0x2A, 0x4A);
    giver.face.hair = kBrownHair;
    giver.face.beard = Beard::Short;
    giver.face.look = 0.4;
    giver.armL = {-40, -150};
    giver.armR = {60, 20};
    giver.hold = [](QPainter &q, const Joints &j) {
        drawScales(q, j.handL + QPointF(0, -2), 24);
        q.setPen(ink(0.5, kGoldDark));
        q.setBrush(kGold);
        for (int k = 1; k <= 3; ++k)
            q.drawEllipse(j.handR + QPointF(1, 4 + k * 5), 1.4, 1.0);
    };
    drawFigure(p, giver);
    for (int side : {-1, 1}) {
        Figure beggar;
        beggar.h = 62;
        beggar.hips = QPointF(59 + side * 42, 150);
        beggar.legL = side < 0 ? Limb{-5, -90} : Limb{-80, 0};
        beggar.legR = side < 0 ? Limb{80, 0} : Limb{5, 90};
        beggar.dress = Dress::Tunic;
        beggar.cloth = side < 0 ? QColor(0x8A, 0x7A, 0x6A) : QColor(0x6A, 0x7A, 0x8A);
        beggar.legs = beggar.cloth.darker(120);
        beggar.trim = QColor();
        beggar.face.hair = side < 0 ? kGreyHair : kBrownHair;
        beggar.face.look = -side * 0.5;
        beggar.armL = side < 0 ? Limb{40, 140} : Limb{-10, 10};
        beggar.armR = side < 0 ? Limb{10, -10} : Limb{-40, -140};
        drawFigure(p, beggar);
    }
}

void pentaclesSeven(QPainter &p)
{
    // A farmer rests on his hoe and weighs the crop still growing on the bush.
    drawGround(p, 140, QColor(0x8A, 0x7A, 0x4A), 2, 0.4);
    p.setPen(ink(0.9, kLeafDark));
    p.setBrush(vertical(50, 150, QColor(0x5A, 0xA0, 0x4A), QColor(0x2E, 0x6A, 0x2A)));
    QPainterPath bush;
    bush.addEllipse(QPointF(86, 84), 28, 30);
    bush.addEllipse(QPointF(76, 116), 26, 26);
    bush.addEllipse(QPointF(100, 120), 20, 24);
    bush.setFillRule(Qt::WindingFill);
    p.drawPath(bush.simplified());
    for (const QPointF &at :
         {QPointF(80, 68), QPointF(100, 76), QPointF(74, 94), QPointF(96, 100), QPointF(70, 122), QPointF(96, 128)})
        coin(p, at, 17);
    Figure farmer = person(QPointF(34, 166), 94, Dress::Tunic, QColor(0xC8, 0x7A, 0x30));
    farmer.legs = kBlue;
    farmer.hat = Hat::Cap;
    farmer.hatColour = QColor(0x8A, 0x6A, 0x3A);
    farmer.face.hair = kBrownHair;
    farmer.face.beard = Beard::Short;
    farmer.face.look = 0.7;
    farmer.face.eyes = Eyes::Down;
    farmer.lean = 6;
    farmer.armL = {40, 150};
    farmer.armR = {-20, -150};
    farmer.hold = [](QPainter &q, const Joints &j) {
        const QPointF top = (j.handL + j.handR) / 2 + QPointF(0, -4);
        q.setPen(QPen(kWoodDark, 2.2, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(top, QPointF(top.x() + 14, 168));
        q.setPen(ink(0.7));
        q.setBrush(kSteel);
        q.drawRect(QRectF(top.x() + 10, 164, 12, 5));
    };
    drawFigure(p, farmer);
    coin(p, QPointF(66, 164), 17);
}

void pentaclesEight(QPainter &p)
{
    // An apprentice at his bench, carving one coin after another.
    drawHouse(p, QPointF(34, 110), 22, QColor(0xE8, 0xDC, 0xC0), kRed);
    drawGround(p, 112, kMeadow, 1, 0.9);
    p.setPen(ink(1.0, kWoodDark));
    p.setBrush(vertical(20, 170, kWoodLight, kWood));
    p.drawRect(QRectF(100, 28, 8, 146));
    for (int i = 0; i < 6; ++i)
        coin(p, QPointF(104, 40 + i * 21), 17);
    drawSeat(p, QRectF(14, 138, 22, 26), kWood);
    Figure worker = seated(QPointF(26, 138), 80);
    worker.dress = Dress::Tunic;
    worker.cloth = kBlue;
    worker.legs = kRed;
    worker.belt = kBrown;
    worker.face.hair = kDarkHair;
    worker.face.eyes = Eyes::Down;
    worker.face.look = 0.7;
    worker.legL = {-10, 0};
    worker.legR = {20, 0};
    worker.armL = {40, 100};
    worker.armR = {70, 150};
    worker.hold = [](QPainter &q, const Joints &j) {
        q.setPen(QPen(kWoodDark, 1.8, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(j.handR, j.handR + QPointF(6, -7));
        q.setPen(ink(0.6));
        q.setBrush(kSteelDark);
        q.drawRect(QRectF(j.handR.x() + 3, j.handR.y() - 12, 7, 4));
    };
    p.setPen(ink(0.9));
    p.setBrush(vertical(124, 176, kWoodLight, kWoodDark));
    p.drawRect(QRectF(48, 128, 40, 6));
    p.drawRect(QRectF(50, 134, 5, 40));
    p.drawRect(QRectF(81, 134, 5, 40));
    coin(p, QPointF(68, 120), 17);
    drawFigure(p, worker);
    coin(p, QPointF(94, 164), 17);
}

void pentaclesNine(QPainter &p)
{
    // A lady at ease in her own vineyard, a falcon on her gloved hand.
    drawHouse(p, QPointF(92, 120), 20, QColor(0xF0, 0xE4, 0xC8), kRed);
    drawGround(p, 124, kMeadow, 2, 0.4);
    for (const double x : {16.0, 102.0}) {
        p.setPen(ink(1.4, kWoodDark));
        p.drawLine(QPointF(x, 176), QPointF(x, 50));
        p.setPen(ink(0.6, kLeafDark));
        p.setBrush(kLeaf);
        for (double y = 56; y < 160; y += 12)
            p.drawPath(leafPath(QPointF(x, y), 10, 4, (int(y) % 24) ? -60 : 60));
    }
    for (int i = 0; i < 5; ++i)
        coin(p, QPointF(16, 62 + i * 21), 17);
    for (int i = 0; i < 4; ++i)
        coin(p, QPointF(102, 84 + i * 21), 17);
    Figure lady = person(QPointF(58, 170), 98, Dress::Gown, QColor(0xE8, 0xB0, 0x30));
    lady.trim = kRed;
    lady.face.hair = kBrownHair;
    lady.face.style = Hair::Long;
    lady.face.look = -0.5;
    lady.face.mouth = Mouth::Smile;
    lady.hat = Hat::Veil;
    lady.hatColour = QColor(0xC0, 0x40, 0x30);
    lady.armL = {-130, -165};
    lady.armR = {20, 10};
    lady.hold = [](QPainter &q, const Joints &j) {
        drawBird(q, j.handL + QPointF(2, -7), 6, QColor(0x8A, 0x6A, 0x4A), false);
        q.setPen(ink(0.5));
        q.setBrush(QColor(0xC8, 0x30, 0x30));
        q.drawEllipse(j.handL + QPointF(4.5, -10), 1.6, 1.2);
    };
    drawFigure(p, lady);
}

void pentaclesTen(QPainter &p)
{
    // Three generations at the gate of the family house, its stonework set with ten coins.
    drawArchway(p, QRectF(-4, 8, kPictureWidth + 8, 168), QColor(0xC8, 0xB8, 0x98));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(40, 150, QColor(0x9C, 0xCC, 0xF0), QColor(0xE2, 0xF0, 0xD8)));
    p.drawPath(archPath(QRectF(24, 38, 70, 140)));
    drawCastle(p, QPointF(59, 118), 20, QColor(0xD8, 0xCC, 0xB8));
    p.setBrush(kMeadow);
    p.drawRect(QRectF(24, 118, 70, 58));
    for (int i = 0; i < 4; ++i) {
        coin(p, QPointF(12, 70 + i * 26), 17);
        coin(p, QPointF(106, 70 + i * 26), 17);
    }
    coin(p, QPointF(42, 26), 17);
    coin(p, QPointF(76, 26), 17);
    Figure husband = person(QPointF(56, 166), 70, Dress::Tunic, kRed);
    husband.legs = kBlue;
    husband.face.hair = kBrownHair;
    husband.face.look = 0.4;
    husband.armR = {40, 60};
    drawFigure(p, husband);
    Figure wife = person(QPointF(74, 166), 66, Dress::Gown, kBlue);
    wife.face.hair = kGoldHair;
    wife.face.style = Hair::Long;
    wife.face.look = -0.4;
    wife.armL = {-40, -60};
    drawFigure(p, wife);
    Figure child = person(QPointF(88, 170), 38, Dress::Tunic, kYellow);
    child.face.hair = kGoldHair;
    child.face.young = true;
    drawFigure(p, child);
    Figure elder = seated(QPointF(30, 150), 72);
    elder.cloth = QColor(0x6A, 0x3A, 0x7A);
    elder.trim = kGold;
    elder.face.hair = QColor(0xF0, 0xEE, 0xE8);
    elder.face.beard = Beard::Long;
    elder.face.lined = true;
    elder.face.look = 0.4;
    drawFigure(p, elder);
    drawBeast(p, Beast::Dog, beastAt(QPointF(16, 174), 20, false, Gait::Sit, QColor(0xF0, 0xEC, 0xE4)));
}

// ---------------------------------------------------------------------------
// Swords: thought, strife and the wind.

void swordsAce(QPainter &p)
{
    p.setPen(ink(0.8, QColor(0x5A, 0x64, 0x74)));
    p.setBrush(vertical(120, 176, QColor(0x9A, 0xA4, 0xB4), QColor(0x5A, 0x64, 0x74)));
    p.drawPath(
        mountainPath({QPointF(0, 150), QPointF(24, 128), QPointF(50, 148), QPointF(84, 122), QPointF(118, 146)}));
    drawCloud(p, QPointF(22, 160), 40);
    drawCloud(p, QPointF(96, 166), 40);
    drawGlow(p, QPointF(59, 70), 50, QColor(0xFF, 0xFF, 0xF4, 230));
    drawSword(p, QPointF(59, 100), 136);
    drawCrown(p, QPointF(59, 42), 26, Crown::King);
    p.setPen(ink(0.6, kLeafDark));
    p.setBrush(kLeaf);
    for (int i = 0; i < 4; ++i) {
        p.drawPath(leafPath(QPointF(48 - i * 2, 44 + i * 6), 9, 3, -140 + i * 10));
        p.drawPath(leafPath(QPointF(70 + i * 2, 44 + i * 6), 9, 3, 140 - i * 10));
    }
}

void swordsTwo(QPainter &p)
{
    // Blindfolded by the sea, she holds two swords crossed over her heart: a choice refused.
    nightSky(p, QColor(0x4A, 0x5A, 0x7A), QColor(0xB8, 0xC0, 0xD0));
    drawCrescent(p, QPointF(96, 26), 8, 20);
    drawWater(p, 110, QColor(0x5A, 0x7A, 0xA0));
    p.setPen(ink(0.7, QColor(0x3A, 0x3A, 0x40)));
    p.setBrush(QColor(0x7A, 0x7A, 0x80));
    p.drawEllipse(QPointF(14, 118), 10, 5);
    p.drawEllipse(QPointF(104, 124), 12, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB8, 0xB4, 0xAC));
    p.drawRect(QRectF(0, 158, kPictureWidth, 18));
    drawSeat(p, QRectF(38, 132, 42, 28), QColor(0xC8, 0xC4, 0xBC));
    Figure woman = seated(QPointF(59, 134), 88);
    woman.dress = Dress::Gown;
    woman.cloth = kWhiteCloth;
    woman.face.hair = kDarkHair;
    woman.face.style = Hair::Bun;
    woman.face.blindfold = true;
    woman.armL = {25, 110};
    woman.armR = {-25, -110};
    woman.hold = [](QPainter &q, const Joints &j) {
        swordHeld(q, j.handR, 66, 38);
        swordHeld(q, j.handL, 66, -38);
    };
    drawFigure(p, woman);
}

void swordsThree(QPainter &p)
{
    nightSky(p, QColor(0x6A, 0x72, 0x84), QColor(0xC8, 0xCC, 0xD6));
    drawCloud(p, QPointF(24, 28), 48, QColor(0x8A, 0x8E, 0x9A));
    drawCloud(p, QPointF(92, 34), 52, QColor(0x7A, 0x7E, 0x8A));
    drawRain(p, QRectF(4, 44, 110, 132), QColor(0x9A, 0xAA, 0xC4));
    const QPointF c(59, 104);
    p.setPen(ink(1.2, QColor(0x7A, 0x10, 0x1A)));
    p.setBrush(vertical(70, 140, QColor(0xF0, 0x50, 0x5A), QColor(0xB0, 0x18, 0x28)));
    p.drawPath(heartPath(c, 76));
    swordInGround(p, c + QPointF(-20, 40), 92, -22);
    swordInGround(p, c + QPointF(0, 46), 96);
    swordInGround(p, c + QPointF(20, 40), 92, 22);
}

void swordsFour(QPainter &p)
{
    // A knight lies at rest on his tomb, his hands joined, swords hung up above him.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, 176, QColor(0xB8, 0xBC, 0xC4), QColor(0x8A, 0x8E, 0x98)));
    p.drawRect(QRectF(0, 0, kPictureWidth, 176));
    const QRectF window(44, 8, 30, 40);
    p.setPen(ink(0.8));
    p.setBrush(QColor(0xF0, 0xE0, 0x90));
    p.drawPath(archPath(window));
    p.setPen(ink(0.8, kGoldDark));
    p.drawLine(QPointF(59, 10), QPointF(59, 48));
    p.drawLine(QPointF(44, 30), QPointF(74, 30));
    for (const double x : {26.0, 59.0, 92.0})
        swordInGround(p, QPointF(x, 116), 58);
    p.setPen(ink(1.0));
    p.setBrush(vertical(130, 176, QColor(0xD8, 0xD4, 0xCC), QColor(0x9A, 0x96, 0x8E)));
    p.drawRect(QRectF(8, 134, 102, 42));
    p.setPen(ink(0.6, QColor(0x7A, 0x76, 0x6E)));
    p.drawRect(QRectF(14, 140, 90, 30));
    Figure knight = standing(QPointF(0, 0), 84);
    knight.dress = Dress::Armour;
    knight.cloth = QColor(0xC8, 0xA0, 0x40);
    knight.legs = kSteel;
    knight.shoes = kSteelDark;
    knight.face.eyes = Eyes::Closed;
    knight.face.hair = kBrownHair;
    knight.armL = {40, 160};
    knight.armR = {-40, -160};
    p.save();
    p.translate(100, 126);
    p.rotate(-90);
    drawFigure(p, knight);
    p.restore();
    swordHeld(p, QPointF(26, 160), 46, 90);
}

void swordsFive(QPainter &p)
{
    // After the quarrel the winner gathers the swords; the other two walk away.
    nightSky(p, QColor(0x8A, 0x98, 0xB0), QColor(0xD8, 0xDC, 0xE4));
    drawCloud(p, QPointF(30, 30), 46, QColor(0xC8, 0xCC, 0xD6));
    drawCloud(p, QPointF(96, 50), 40, QColor(0xB8, 0xBC, 0xC8));
    drawWater(p, 112, QColor(0x6A, 0x84, 0xA8));
    drawGround(p, 136, QColor(0x9A, 0xA4, 0x7A), 3, 0.5);
    for (const auto &[x, h, cloth] :
         {std::tuple{20.0, 46.0, QColor(0x7A, 0x6A, 0x5A)}, std::tuple{38.0, 42.0, QColor(0x5A, 0x6A, 0x7A)}}) {
        Figure loser = person(QPointF(x, 140), h, Dress::Robe, cloth);
        loser.face.fromBehind = true;
        loser.face.hair = kBrownHair;
        loser.armL = {30, 160};
        drawFigure(p, loser);
    }
    swordHeld(p, QPointF(24, 166), 42, 80);
    swordHeld(p, QPointF(44, 172), 42, 100);
    Figure victor = person(QPointF(78, 172), 92, Dress::Tunic, kRed);
    victor.legs = QColor(0x5A, 0x6A, 0x3A);
    victor.belt = kGold;
    victor.face.hair = kRedHair;
    victor.face.look = -0.6;
    victor.face.mouth = Mouth::Smile;
    victor.armL = {-20, 30};
    victor.armR = {30, 170};
    victor.hold = [](QPainter &q, const Joints &j) {
        swordHeld(q, j.handR, 54, -12);
        swordHeld(q, j.handR, 54, 12);
        swordHeld(q, j.handL, 50, 180);
    };
    drawFigure(p, victor);
}

void swordsSix(QPainter &p)
{
    // A ferryman poles his passengers across to the calm far shore.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0xA8, 0x6A));
    QPainterPath shore;
    shore.moveTo(40, 96);
    shore.cubicTo(70, 88, 100, 84, 122, 86);
    shore.lineTo(122, 104);
    shore.lineTo(40, 104);
    shore.closeSubpath();
    p.drawPath(shore);
    drawCypress(p, QPointF(86, 92), 20, QColor(0x3A, 0x6A, 0x3A));
    drawCypress(p, QPointF(100, 90), 26, QColor(0x3A, 0x6A, 0x3A));
    drawCypress(p, QPointF(110, 90), 18, QColor(0x3A, 0x6A, 0x3A));
    drawWater(p, 100, QColor(0x5A, 0x86, 0xB8));
    p.setPen(ink(1.0, QColor(0x2A, 0x4A, 0x7A)));
    for (double y = 150; y < 176; y += 7)
        for (double x = (int(y) % 2) * 6; x < kPictureWidth; x += 12)
            p.drawArc(QRectF(x, y, 12, 6), 0, 180 * 16);
    Figure ferryman = person(QPointF(94, 148), 74, Dress::Tunic, QColor(0x5A, 0x4A, 0x3A));
    ferryman.legs = QColor(0x4A, 0x3A, 0x2A);
    ferryman.face.hair = kDarkHair;
    ferryman.face.look = -0.5;
    ferryman.lean = -6;
    ferryman.armL = {-40, -10};
    ferryman.armR = {-20, -60};
    ferryman.hold = [](QPainter &q, const Joints &j) {
        q.setPen(QPen(kWoodDark, 2.2, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(j.handL + QPointF(8, -24), j.handL + QPointF(-10, 50));
    };
    drawFigure(p, ferryman);
    for (const double x : {14.0, 26.0, 38.0, 62.0, 74.0, 86.0})
        swordInGround(p, QPointF(x, 150), 44);
    Figure passenger = seated(QPointF(50, 148), 58);
    passenger.cloth = QColor(0x6A, 0x5A, 0x7A);
    passenger.hat = Hat::Hood;
    passenger.hatColour = QColor(0x6A, 0x5A, 0x7A);
    passenger.face.fromBehind = true;
    drawFigure(p, passenger);
    drawBoat(p, QPointF(54, 156), 100, kWood);
}

void swordsSeven(QPainter &p)
{
    // He tiptoes away from the camp with five swords, looking back; two stay behind.
    drawGround(p, 136, QColor(0xC8, 0xB8, 0x88), 2, 0.5);
    drawTent(p, QPointF(24, 122), 30, QColor(0xE8, 0xC0, 0x60));
    drawTent(p, QPointF(52, 118), 24, QColor(0xC0, 0x50, 0x40));
    drawTent(p, QPointF(80, 122), 26, QColor(0x6A, 0x8A, 0xC0));
    swordInGround(p, QPointF(14, 168), 50, -6);
    swordInGround(p, QPointF(30, 172), 50, 8);
    Figure thief = person(QPointF(74, 170), 92, Dress::Tunic, QColor(0xD0, 0x7A, 0x30));
    thief.legs = kRed;
    thief.hat = Hat::Cap;
    thief.hatColour = kRed;
    thief.face.hair = kDarkHair;
    thief.face.look = -0.8;
    thief.face.mouth = Mouth::Smile;
    thief.lean = 8;
    thief.legL = {-30, -10};
    thief.legR = {28, 10};
    thief.armL = {40, 100};
    thief.armR = {20, -60};
    thief.hold = [](QPainter &q, const Joints &j) {
        const QPointF grip = (j.handL + j.handR) / 2;
        for (int k = 0; k < 5; ++k)
            swordHeld(q, grip + QPointF(6 + k * 1.5, k * 7.0 - 14), 40, 72);
    };
    drawFigure(p, thief);
}

void swordsEight(QPainter &p)
{
    // Bound and blindfolded among the swords, she could still walk free.
    drawCastle(p, QPointF(96, 92), 26, QColor(0xB8, 0xB4, 0xAC));
    drawGround(p, 110, QColor(0xA8, 0xA0, 0x84), 2, 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0xA8, 0xC8));
    p.drawEllipse(QPointF(30, 168), 18, 4);
    p.drawEllipse(QPointF(94, 172), 16, 3);
    const double left[] = {6, 17, 28, 39};
    for (int i = 0; i < 4; ++i) {
        swordInGround(p, QPointF(left[i], 160 + (i % 2) * 10), 52);
        swordInGround(p, QPointF(118 - left[i], 160 + ((i + 1) % 2) * 10), 52);
    }
    Figure woman = person(QPointF(59, 168), 86, Dress::Gown, QColor(0xC8, 0x50, 0x50));
    woman.face.hair = kBrownHair;
    woman.face.style = Hair::Long;
    woman.face.blindfold = true;
    woman.armL = {10, 40};
    woman.armR = {-10, -40};
    woman.armLBehind = true;
    woman.armRBehind = true;
    const Joints j = drawFigure(p, woman);
    p.setPen(ink(1.4, QColor(0xE8, 0xD8, 0xB0)));
    for (double t : {0.2, 0.45, 0.7}) {
        const QPointF at = j.neck + (QPointF(59, 150) - j.neck) * t;
        p.drawLine(at + QPointF(-9, -2), at + QPointF(9, 2));
    }
}

void swordsNine(QPainter &p)
{
    // Awake in the dark, she sits up in bed with her face in her hands.
    nightSky(p, QColor(0x10, 0x12, 0x1A), QColor(0x2A, 0x2E, 0x3A));
    for (int i = 0; i < 9; ++i)
        drawSword(p, QPointF(62, 30 + i * 10), 68, 90);
    Figure sleeper = seated(QPointF(59, 136), 78);
    sleeper.dress = Dress::Gown;
    sleeper.cloth = kWhiteCloth;
    sleeper.face.hair = kBrownHair;
    sleeper.face.style = Hair::Long;
    sleeper.face.eyes = Eyes::Closed;
    sleeper.face.mouth = Mouth::Sad;
    sleeper.armL = {30, 170};
    sleeper.armR = {-30, -170};
    drawFigure(p, sleeper);
    drawBed(p, QRectF(8, 136, 104, 22), QColor(0x3A, 0x5A, 0x8A));
    for (double x = 18; x < 108; x += 20)
        drawRose(p, QPointF(x, 148), 3, kRed);
}

void swordsTen(QPainter &p)
{
    // The worst is over: he lies still under a dark sky while the dawn breaks behind the swords.
    nightSky(p, QColor(0x10, 0x10, 0x18), QColor(0x30, 0x30, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(96, 130, QColor(0x30, 0x30, 0x40), QColor(0xF8, 0xD8, 0x70)));
    p.drawRect(QRectF(0, 96, kPictureWidth, 34));
    drawWater(p, 128, QColor(0x4A, 0x5A, 0x7A));
    drawGround(p, 146, QColor(0x4A, 0x44, 0x40), 1, 0.5);
    // Five in a row behind and five before them, between.
    for (int i = 0; i < 10; ++i) {
        const int pair = i / 2;
        swordInGround(p, QPointF(13 + pair * 21 + (i % 2) * 10.5, i % 2 ? 160 : 128), 52);
    }
    Figure fallen = standing(QPointF(0, 0), 70);
    fallen.dress = Dress::Robe;
    fallen.cloth = kRed;
    fallen.trim = QColor();
    fallen.face.fromBehind = true;
    fallen.face.hair = kDarkHair;
    fallen.armL = {-170, -170};
    fallen.armR = {170, 170};
    p.save();
    p.translate(104, 164);
    p.rotate(-90);
    drawFigure(p, fallen);
    p.restore();
}

// ---------------------------------------------------------------------------
// Wands: will, work and fire, on warm open land.

void wandsAce(QPainter &p)
{
    drawCastle(p, QPointF(96, 132), 26, QColor(0xE0, 0xC8, 0xA0));
    drawGround(p, 134, QColor(0xA8, 0xB8, 0x6A), 3, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0xA8, 0xE0));
    QPainterPath river;
    river.moveTo(0, 150);
    river.cubicTo(40, 144, 70, 156, 118, 150);
    river.lineTo(118, 156);
    river.cubicTo(70, 162, 40, 150, 0, 158);
    river.closeSubpath();
    p.drawPath(river);
    drawGlow(p, QPointF(59, 80), 60, QColor(0xFF, 0xF4, 0xD0, 230));
    drawRays(p, QPointF(59, 80), 36, 58, 24, QColor(0xE0, 0x80, 0x30, 120), 1.6, 7.5);
    drawWand(p, QPointF(59, 86), 146, 8);
    p.setPen(ink(0.6, kLeafDark));
    p.setBrush(kLeaf.lighter(115));
    for (const QPointF &at : {QPointF(30, 60), QPointF(90, 96), QPointF(34, 118), QPointF(84, 40)})
        p.drawPath(leafPath(at, 8, 3, std::fmod(at.x() * 7, 180.0)));
}

void wandsTwo(QPainter &p)
{
    // From his battlements he holds the world in his hand and plans how far to go.
    drawWater(p, 100, QColor(0x5A, 0x96, 0xD0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB8, 0xA8, 0x6A));
    p.drawPath(mountainPath({QPointF(0, 104), QPointF(20, 96), QPointF(50, 102), QPointF(70, 108), QPointF(0, 108)}));
    wandFrom(p, QPointF(104, 150), 120);
    Figure lord = person(QPointF(52, 170), 98, Dress::Robe, kRed);
    lord.cloak = QColor(0x8A, 0x3A, 0x2A);
    lord.hat = Hat::Cap;
    lord.hatColour = QColor(0x8A, 0x3A, 0x2A);
    lord.face.hair = kBrownHair;
    lord.face.beard = Beard::Short;
    lord.face.look = 0.6;
    lord.armL = {-30, -175};
    lord.armR = {50, 110};
    lord.hold = [](QPainter &q, const Joints &j) {
        wandFrom(q, j.handL + QPointF(0, 40), 116);
        drawGlobe(q, j.handR + QPointF(2, -6), 7);
    };
    drawFigure(p, lord);
    p.setPen(ink(0.9));
    p.setBrush(vertical(130, 176, QColor(0xD8, 0xC8, 0xA8), QColor(0xA8, 0x98, 0x78)));
    QPainterPath wall;
    wall.addRect(QRectF(-2, 140, kPictureWidth + 4, 40));
    for (double x = 0; x < kPictureWidth; x += 20)
        wall.addRect(QRectF(x, 132, 11, 10));
    wall.setFillRule(Qt::WindingFill);
    p.drawPath(wall.simplified());
}

void wandsThree(QPainter &p)
{
    // On the cliff top he watches his ships sail out over a golden sea.
    drawWater(p, 96, QColor(0xE8, 0xB0, 0x50));
    drawShip(p, QPointF(40, 110), 16, QColor(0xF8, 0xF0, 0xE0));
    drawShip(p, QPointF(76, 104), 12, QColor(0xF8, 0xF0, 0xE0));
    drawShip(p, QPointF(100, 118), 14, QColor(0xF8, 0xF0, 0xE0));
    p.setPen(ink(0.9, QColor(0x6A, 0x4A, 0x2A)));
    p.setBrush(vertical(130, 176, QColor(0xC8, 0x90, 0x50), QColor(0x8A, 0x5A, 0x2A)));
    p.drawPath(hillPath(142, 4, 2.0));
    wandFrom(p, QPointF(16, 160), 116, -3);
    wandFrom(p, QPointF(104, 162), 116, 3);
    Figure watcher = person(QPointF(58, 172), 96, Dress::Robe, kRed);
    watcher.cloak = QColor(0x3A, 0x6A, 0x3A);
    watcher.face.fromBehind = true;
    watcher.face.hair = kBrownHair;
    watcher.hat = Hat::Cap;
    watcher.hatColour = QColor(0x3A, 0x6A, 0x3A);
    watcher.armR = {40, 170};
    watcher.hold = [](QPainter &q, const Joints &j) { wandFrom(q, QPointF(j.handR.x() + 1, 164), 116); };
    drawFigure(p, watcher);
}

void wandsFour(QPainter &p)
{
    // Four wands hold up a garland over the gate, and two come out waving flowers.
    drawCastle(p, QPointF(59, 120), 40, QColor(0xE0, 0xC8, 0xA0));
    drawGround(p, 120, QColor(0xB8, 0xC0, 0x70), 2, 0.5);
    for (const auto &[x, hair, cloth] :
         {std::tuple{48.0, kGoldHair, kRed}, std::tuple{70.0, kBrownHair, QColor(0x6A, 0x8A, 0xC8)}}) {
        Figure f = person(QPointF(x, 146), 48, Dress::Gown, cloth);
        f.face.hair = hair;
        f.face.style = Hair::Long;
        f.face.young = true;
        f.face.mouth = Mouth::Smile;
        f.armL = {-150, -170};
        f.armR = {150, 170};
        f.hold = [](QPainter &q, const Joints &j) {
            drawFlower(q, j.handL + QPointF(0, -4), 3, QColor(0xF8, 0xE0, 0x60));
            drawFlower(q, j.handR + QPointF(0, -4), 3, QColor(0xF0, 0x80, 0x90));
        };
        drawFigure(p, f);
    }
    const double xs[] = {10, 32, 86, 108};
    for (const double x : xs)
        wandFrom(p, QPointF(x, 172), 110);
    // The garland, swinging from wand to wand.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const QPointF a(xs[i], 40), b(xs[i + 1], 40);
        QPainterPath swing;
        swing.moveTo(a);
        swing.quadTo((a + b) / 2 + QPointF(0, 20), b);
        p.setPen(QPen(kLeafDark, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swing);
        p.setPen(QPen(kLeaf, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swing);
        for (double t = 0.15; t < 0.9; t += 0.23)
            drawFlower(p, swing.pointAtPercent(t), 2.6, i == 1 ? QColor(0xF0, 0x80, 0x90) : QColor(0xF8, 0xE0, 0x60));
    }
}

void wandsFive(QPainter &p)
{
    // Five young men spar with their wands: a contest more than a fight.
    drawGround(p, 128, QColor(0xC8, 0xB0, 0x70), 3, 0.5);
    const struct {
        QPointF feet;
        QColor cloth;
        QColor hair;
        Limb armL, armR;
        double angle;
    } players[] = {
        {QPointF(16, 150), kRed, kBrownHair, {-20, 60}, {60, 160}, 30},
        {QPointF(40, 168), QColor(0x6A, 0x8A, 0xC8), kGoldHair, {-140, -100}, {140, 100}, -20},
        {QPointF(62, 148), QColor(0x5A, 0x9A, 0x5A), kDarkHair, {-100, -170}, {100, 170}, 6},
        {QPointF(84, 170), kYellow, kRedHair, {-150, -120}, {20, 10}, 28},
        {QPointF(104, 150), QColor(0x8A, 0x5A, 0x9A), kBrownHair, {-60, -160}, {20, -40}, -34},
    };
    for (const auto &pl : players) {
        Figure f = person(pl.feet, 64, Dress::Tunic, pl.cloth);
        f.legs = pl.cloth.darker(150);
        f.face.hair = pl.hair;
        f.face.young = true;
        f.face.look = pl.feet.x() < 59 ? 0.6 : -0.6;
        f.armL = pl.armL;
        f.armR = pl.armR;
        f.legL = {-18, -4};
        f.legR = {18, 4};
        const double angle = pl.angle;
        f.hold = [angle](QPainter &q, const Joints &j) { wand(q, (j.handL + j.handR) / 2, 62, angle); };
        drawFigure(p, f);
    }
}

void wandsSix(QPainter &p)
{
    // Crowned with laurel, the winner rides home among the raised wands of his followers.
    drawGround(p, 150, QColor(0xB8, 0xB0, 0x78), 2, 0.5);
    for (const auto &[x, lean] : {std::pair{8.0, -6.0}, std::pair{20.0, -2.0}, std::pair{96.0, 3.0},
                                  std::pair{108.0, 6.0}, std::pair{32.0, -4.0}}) {
        wandFrom(p, QPointF(x, 186), 120, lean);
    }
    BeastPose horse = beastAt(QPointF(56, 176), 54, false, Gait::Walk, QColor(0xF4, 0xF2, 0xEC));
    horse.cloth = QColor(0x3A, 0x6A, 0x3A);
    const QPointF saddle = drawBeast(p, Beast::Horse, horse);
    Figure rider = riding(saddle, 72, false);
    rider.cloth = kRed;
    rider.legs = QColor(0xE8, 0xB8, 0x40);
    rider.hat = Hat::Wreath;
    rider.hatColour = QColor(0x5A, 0x9A, 0x36);
    rider.face.hair = kBrownHair;
    rider.face.mouth = Mouth::Smile;
    rider.armR = {40, 172};
    rider.hold = [](QPainter &q, const Joints &j) {
        wandFrom(q, j.handR + QPointF(0, 26), 100);
        q.setPen(ink(1.6, kLeafDark));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(j.handR + QPointF(1, -62), 6, 6);
    };
    drawFigure(p, rider);
}

void wandsSeven(QPainter &p)
{
    // On the high ground he holds off six wands thrust up from below.
    p.setPen(ink(0.9, QColor(0x6A, 0x4A, 0x2A)));
    p.setBrush(vertical(100, 176, QColor(0xB8, 0xA0, 0x58), QColor(0x7A, 0x5A, 0x2A)));
    QPainterPath hill;
    hill.moveTo(-2, 176);
    hill.lineTo(-2, 146);
    hill.quadTo(59, 110, 120, 146);
    hill.lineTo(120, 176);
    hill.closeSubpath();
    p.drawPath(hill);
    Figure defender = person(QPointF(58, 136), 90, Dress::Tunic, QColor(0x3A, 0x7A, 0x4A));
    defender.legs = kRed;
    defender.belt = kBrown;
    defender.face.hair = kBrownHair;
    defender.face.look = 0.5;
    defender.legL = {-22, -8};
    defender.legR = {22, 8};
    defender.armL = {-50, 60};
    defender.armR = {70, 120};
    defender.hold = [](QPainter &q, const Joints &j) { wand(q, (j.handL + j.handR) / 2, 96, 62); };
    drawFigure(p, defender);
    const double xs[] = {8, 24, 40, 78, 94, 110};
    for (int i = 0; i < 6; ++i)
        wandFrom(p, QPointF(xs[i], 200), 70, (xs[i] < 59 ? 14 : -14));
}

void wandsEight(QPainter &p)
{
    // Eight wands in swift flight over open country: news on its way.
    drawGround(p, 132, QColor(0x8A, 0xB0, 0x5A), 4, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0xA8, 0xE0));
    QPainterPath river;
    river.moveTo(0, 160);
    river.cubicTo(40, 150, 70, 166, 118, 152);
    river.lineTo(118, 158);
    river.cubicTo(70, 172, 40, 156, 0, 166);
    river.closeSubpath();
    p.drawPath(river);
    drawHouse(p, QPointF(94, 140), 16, QColor(0xF0, 0xE4, 0xC8), kRed);
    const QPointF along = QTransform().rotate(58).map(QPointF(0, -1));
    const QPointF across(-along.y(), along.x());
    for (int i = 0; i < 8; ++i)
        wand(p, QPointF(34, 30) + across * (i * 12.5) + along * (i % 2 ? 7 : -7), 58, 58);
}

void wandsNine(QPainter &p)
{
    // Wounded but watchful, he leans on his wand before the eight he has planted behind him.
    drawGround(p, 150, QColor(0xB8, 0xA8, 0x70), 2, 0.3);
    for (int i = 0; i < 8; ++i)
        wandFrom(p, QPointF(8 + i * 14.6, 156), 126);
    Figure guard = person(QPointF(60, 174), 100, Dress::Tunic, kRed);
    guard.legs = QColor(0x6A, 0x5A, 0x3A);
    guard.belt = kBrown;
    guard.hat = Hat::Bandage;
    guard.face.hair = kDarkHair;
    guard.face.beard = Beard::Short;
    guard.face.look = 0.7;
    guard.face.lined = true;
    guard.armR = {30, 175};
    guard.armL = {20, 100};
    guard.hold = [](QPainter &q, const Joints &j) { wandFrom(q, QPointF(j.handR.x() + 1, 176), 110); };
    drawFigure(p, guard);
}

void wandsTen(QPainter &p)
{
    // Bent under a load of ten wands, he carries it the last stretch towards the town.
    drawHouse(p, QPointF(98, 124), 20, QColor(0xF0, 0xE4, 0xC8), kRed);
    drawHouse(p, QPointF(110, 128), 14, QColor(0xE8, 0xD8, 0xB8), QColor(0x8A, 0x4A, 0x2A));
    drawGround(p, 130, QColor(0xB0, 0xB8, 0x70), 3, 0.7);
    Figure bearer = person(QPointF(46, 170), 94, Dress::Tunic, QColor(0xC8, 0x7A, 0x30));
    bearer.legs = kBrown;
    bearer.face.hair = kBrownHair;
    bearer.face.eyes = Eyes::Down;
    bearer.face.look = 0.6;
    bearer.lean = 22;
    bearer.legL = {-20, -6};
    bearer.legR = {18, 10};
    bearer.armL = {60, 140};
    bearer.armR = {80, 160};
    bearer.hold = [](QPainter &q, const Joints &j) {
        const QPointF grip = (j.handL + j.handR) / 2 + QPointF(0, 6);
        for (int k = 0; k < 10; ++k) {
            const double angle = -58 + k * 12.0;
            drawWand(q, grip + QTransform().rotate(angle).map(QPointF(0, -30)), 76, angle, 0.45);
        }
    };
    drawFigure(p, bearer);
}

using Scene = void (*)(QPainter &);

// By suit, then by count: the Ace, then the Two to the Ten.
const std::array<std::array<Scene, 10>, 4> kScenes{{
    {cupsAce, cupsTwo, cupsThree, cupsFour, cupsFive, cupsSix, cupsSeven, cupsEight, cupsNine, cupsTen},
    {pentaclesAce, pentaclesTwo, pentaclesThree, pentaclesFour, pentaclesFive, pentaclesSix, pentaclesSeven,
     pentaclesEight, pentaclesNine, pentaclesTen},
    {swordsAce, swordsTwo, swordsThree, swordsFour, swordsFive, swordsSix, swordsSeven, swordsEight, swordsNine,
     swordsTen},
    {wandsAce, wandsTwo, wandsThree, wandsFour, wandsFive, wandsSix, wandsSeven, wandsEight, wandsNine, wandsTen},
}};

} // namespace

void drawSuitScene(QPainter &p, Suit suit, Rank rank)
{
    if (rank > Rank::Ace) {
        drawCourtScene(p, suit, rank);
        return;
    }
    const int count = rank == Rank::Ace ? 1 : static_cast<int>(rank) + 2;
    kScenes[static_cast<size_t>(suit)][static_cast<size_t>(count - 1)](p);
}

} // namespace hexaloom::cards::art
