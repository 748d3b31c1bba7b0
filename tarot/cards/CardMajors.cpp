/*
 * Paints the twenty-two pictures of the major cards, one function to a scene, and hands them out
 * by card number through majorScene(), which picks an entry from a table pairing the scene's
 * function with two colours. A scene works from back to front: later shapes cover earlier ones, so
 * the order of calls decides what is hidden. People are made by filling in a Figure and passing it
 * to drawFigure(), which calls the figure's hold function with the computed joints; pose() gives
 * the same joints again without painting. Scenes change the painter's pen and brush without
 * putting them back, so a step that sets just one of them goes on with the other as it stands.
 * Moves, turns and clips are kept between save() and restore().
 */
#include "CardMajors.h"
#include "CardFigures.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <array>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace hexaloom::cards::art {

namespace {

// Each scene paints into the picture's own pixels, kPictureWidth x kPictureHeight,
// over its sky. The people act out the card's meaning with its old emblems.

// A thin rod with round gold ends, held at `grip`.
void drawRod(QPainter &p, QPointF from, QPointF to, const QColor &colour, double width = 2.4)
{
    // The same line is stroked twice. The ink pass is 1.4 wider, so 0.7 of it shows on either side
    // of the colour: at the default width of 2.4 the ink is 3.8 wide. The ink has to go first, or
    // it would cover the colour. The round caps reach half a pen's width beyond both end points.
    p.setPen(QPen(kInk, width + 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// `c` is the middle of the ball, not of the whole emblem: the cross on top rises to 1.9 r above
// it, with its bar at 1.5 r. With r = 4.2 the tip stands about 8 above `c`, so leave that much
// room overhead.
void drawOrb(QPainter &p, QPointF c, double r)
{
    // The gradient's centre sits up and to the left by 0.3 r, which puts the bright spot there.
    // Its radius of 1.3 r falls short of the ball's lower right edge, about 1.42 r away, and
    // beyond it the last colour simply carries on.
    QRadialGradient orb(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    orb.setColorAt(0, kGoldLight);
    orb.setColorAt(1, kGoldDark);
    p.setPen(ink(0.8));
    p.setBrush(orb);
    p.drawEllipse(c, r, r);
    p.setPen(ink(1.2, kGoldDark));
    p.drawLine(c - QPointF(0, r), c - QPointF(0, r * 1.9));
    p.drawLine(c - QPointF(r * 0.4, r * 1.5), c - QPointF(-r * 0.4, r * 1.5));
}

// Both strokes scale with `a`, so the sign keeps its proportions at any size: for a = 11 the dark
// stroke is 3.08 wide and the light one 1.32, leaving a dark edge of 0.88 on each side. The brush
// must be off, or the two loops would be filled.
void drawInfinity(QPainter &p, QPointF c, double a)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, a * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lemniscate(c, a));
    p.setPen(QPen(kGoldLight, a * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lemniscate(c, a));
}

// `y` is the top of the flat part; the puffs reach higher. They are centred at y + 1 with a
// half-height of 8, so the cloud's top edge lies at y - 7, and the gradient starts at y - 8 to
// take them in.
void drawBank(QPainter &p, double y, double height, const QColor &fill = QColor(0xFA, 0xFA, 0xFC))
{
    // A bank of cloud across the picture.
    QPainterPath bank;
    // The rectangle sticks out by 4 on both sides of the picture, which keeps its upright outlines
    // out of sight. The puffs are 22 wide and 16 apart, so neighbours overlap by 6 and leave no
    // gaps.
    bank.addRect(QRectF(-4, y, kPictureWidth + 8, height));
    for (double x = 0; x <= kPictureWidth; x += 16)
        bank.addEllipse(QPointF(x + 4, y + 1), 11, 8);
    p.setPen(ink(0.8, fill.darker(130)));
    p.setBrush(vertical(y - 8, y + height, fill, fill.darker(108)));
    // The winding rule has to be set before simplified() is called. Under the default odd-even
    // rule, the places where the puffs overlap the rectangle or one another would become holes.
    // simplified() then merges everything into one shape, so the pen follows the outer edge and
    // not the edge of every puff.
    bank.setFillRule(Qt::WindingFill);
    p.drawPath(bank.simplified());
}

// Draws a five-pointed star standing on one point, in a single stroke, with a ring around it. The
// ring has a radius of 1.15 r, so for r = 12 it reaches 13.8 from the centre.
void drawPentagramInverted(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(kGold, r * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath star;
    for (int i = 0; i <= 5; ++i) {
        // Taking every second corner gives the crossing lines of the star: i = 0 to 5 yields
        // corners 0, 2, 4, 1, 3 and 0 again, and the sixth point closes the figure. Since y grows
        // downwards, the starting angle of 90 degrees is the bottom of the ring, which is what
        // turns the star over.
        const double a = qDegreesToRadians(90.0 + (i * 2 % 5) * 72.0);
        const QPointF at = c + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    p.drawPath(star);
    p.drawEllipse(c, r * 1.15, r * 1.15);
}

// Hangs seven small links between two points. `sag` is how far the middle drops below the straight
// line between them; the drop follows half a sine wave and so fades to nothing at both ends.
void drawChain(QPainter &p, QPointF from, QPointF to, double sag)
{
    p.setPen(ink(1.2, QColor(0xA0, 0x9A, 0x94)));
    p.setBrush(Qt::NoBrush);
    const int links = 7;
    for (int i = 0; i < links; ++i) {
        // The half step centres the links in their shares of the way, so they run from 1/14 to
        // 13/14 and leave both end points free. The fourth link, i = 3, falls at t = 0.5 and hangs
        // by the full sag.
        const double t = (i + 0.5) / links;
        const QPointF at = from + (to - from) * t + QPointF(0, sag * qSin(t * M_PI));
        p.save();
        p.translate(at);
        // Odd links get a further quarter turn, so long and narrow sides alternate like a real
        // chain. The base angle is that of the straight line between the ends, not of the curve,
        // which is close enough for a shallow sag.
        p.rotate((i % 2) * 90 + qRadiansToDegrees(qAtan2(to.y() - from.y(), to.x() - from.x())));
        p.drawEllipse(QPointF(0, 0), 2.6, 1.5);
        p.restore();
    }
}

// Declared ahead because drawWheel() calls it well before its definition, which stands next to the
// head-drawing helpers it needs.
void drawCreatures(QPainter &p); // angel, eagle, bull and lion on their clouds

// ---------------------------------------------------------------------------

void drawFool(QPainter &p)
{
    // A young traveller steps out at a cliff's edge, face to the sun, his bundle
    // on his shoulder, a white rose in his hand and a small dog leaping after him.
    drawGlow(p, QPointF(92, 30), 30, QColor(0xFF, 0xFF, 0xE0, 230));
    // The glow, the rays and the disc share the centre (92, 30) as separate literals, so the sun
    // has to be moved in all three calls.
    drawRays(p, QPointF(92, 30), 16, 26, 16, QColor(0xF0, 0xA8, 0x20), 1.6);
    p.setPen(ink(0.9, QColor(0xC0, 0x70, 0x10)));
    p.setBrush(QColor(0xFF, 0xD2, 0x3A));
    p.drawEllipse(QPointF(92, 30), 12, 12);
    p.setPen(ink(0.8, QColor(0x90, 0x9C, 0xB4)));
    p.setBrush(vertical(80, 130, QColor(0xFC, 0xFC, 0xFF), QColor(0xB8, 0xC4, 0xD8)));
    p.drawPath(mountainPath({QPointF(0, 118), QPointF(24, 96), QPointF(48, 116), QPointF(84, 86), QPointF(118, 112)}));
    QPainterPath cliff;
    cliff.moveTo(0, 176);
    cliff.lineTo(0, 146);
    cliff.cubicTo(30, 142, 70, 144, 96, 148);
    cliff.lineTo(92, 158);
    cliff.lineTo(98, 168);
    cliff.lineTo(94, 176);
    cliff.closeSubpath();
    p.setPen(ink(1.0, QColor(0x5A, 0x3A, 0x1E)));
    p.setBrush(vertical(140, 176, QColor(0xC8, 0x96, 0x5A), QColor(0x7A, 0x54, 0x2A)));
    p.drawPath(cliff);
    p.setPen(Qt::NoPen);
    p.setBrush(kLeaf);
    // The grass is cut to the cliff's own outline. Without the intersection the hill shape could
    // run past the broken edge near x = 92 to 98 and hang in the air where the fool is about to
    // step.
    p.drawPath(hillPath(146, 1.5, 0.0, 96, 150).intersected(cliff));

    // Painted before the fool, so he covers the dog wherever the two meet. It faces right, towards
    // him.
    drawBeast(p, Beast::Dog, beastAt(QPointF(20, 150), 24, false, Gait::Leap, QColor(0xF6, 0xF4, 0xEE)));

    Figure fool = standing(QPointF(62, 150), 100);
    fool.legL = {-16, -6};
    fool.legR = {20, 8};
    // Limb angles are read as in direction(): 0 is down, 90 is right. The left upper arm therefore
    // hangs slightly outwards and the forearm, at 172, folds back almost straight up, bringing the
    // hand near the shoulder for the staff. The right arm, at 70 and then 105, stretches out to
    // the side.
    fool.armL = {-25, 172};
    fool.armR = {70, 105};
    fool.dress = Dress::Tunic;
    fool.cloth = QColor(0xE8, 0xB0, 0x38);
    fool.sleeve = QColor(0xF4, 0xEC, 0xDA);
    fool.trim = kRedDeep;
    fool.legs = QColor(0xF4, 0xEC, 0xDA);
    fool.shoes = QColor(0xC8, 0x9A, 0x4A);
    fool.belt = QColor(0x8A, 0x5A, 0x2A);
    fool.hat = Hat::Cap;
    fool.hatColour = kRedDeep;
    fool.face.young = true;
    fool.face.mouth = Mouth::Smile;
    fool.face.look = 0.6;
    fool.face.hair = QColor(0xC8, 0x8A, 0x3A);
    // Called from inside drawFigure() once the joints are known, which is why everything here
    // hangs on `j` and not on page coordinates. What it paints lies over the arms and under the
    // hands, so the fingers seem to close round the staff and the stem.
    fool.hold = [](QPainter &q, const Joints &j) {
        // The staff over his shoulder, the bundle at its end; the rose in his other hand.
        const QPointF end = j.handL + direction(-150) * 38;
        // The two ends lie in opposite directions from the hand, 30 and -150 being 180 apart, so
        // the staff passes straight through the grip. The far end is 38 away, an offset of about
        // (-19, -33), and the near end 8 away. The sack starts and finishes at that far end and
        // hangs 18 below it.
        drawRod(q, j.handL + direction(30) * 8, end, kWood, 2.0);
        QPainterPath sack;
        sack.moveTo(end);
        sack.cubicTo(end + QPointF(-10, 2), end + QPointF(-10, 18), end + QPointF(0, 18));
        sack.cubicTo(end + QPointF(10, 18), end + QPointF(10, 2), end);
        q.setPen(ink(0.9));
        q.setBrush(vertical(end.y(), end.y() + 18, QColor(0xE0, 0x50, 0x40), QColor(0xA0, 0x28, 0x20)));
        q.drawPath(sack);
        q.setPen(ink(0.8, kLeafDark));
        q.drawLine(j.handR, j.handR + QPointF(6, -10));
        drawRose(q, j.handR + QPointF(7, -12), 4.4, QColor(0xFE, 0xFE, 0xFA));
    };
    drawFigure(p, fool);
}

void drawMagician(QPainter &p)
{
    // Behind his table the magician raises his wand to the sky and points to the
    // earth; the four suits lie ready before him, the sign of the endless over him.
    drawGlow(p, QPointF(59, 70), 64, QColor(0xFF, 0xFF, 0xF0, 210));
    // Nine roses in a half circle of radius 54 about (59, 60). Angles from 180 to 360 pass over
    // the top because y grows downwards: i = 0 gives (5, 60), i = 4 gives (59, 6) and i = 8 gives
    // (113, 60). Even steps are pale, so both ends of the arch match.
    for (int i = 0; i < 9; ++i) {
        const double a = qDegreesToRadians(180.0 + i * 22.5);
        drawRose(p, QPointF(59 + 54 * qCos(a), 60 + 54 * qSin(a)), 4, i % 2 ? kRedDeep : QColor(0xFC, 0xFC, 0xF6));
    }
    drawGround(p, 140, kGrass, 2, 0.5);
    Figure mage = standing(QPointF(59, 166), 110);
    // The left arm points up along its whole length, at -168 and then 180, and the right one down
    // and a little outwards. The wand is then drawn upright through the left hand without any
    // turning.
    mage.armL = {-168, 180};
    mage.armR = {22, 10};
    mage.cloth = kWhiteClothPale;
    mage.cloak = kRedDeep;
    mage.sleeve = kWhiteClothPale.darker(104);
    mage.belt = kBlue;
    mage.face.hair = kDarkHair;
    mage.face.look = 0;
    mage.hold = [](QPainter &q, const Joints &j) {
        QLinearGradient white(j.handL.x() - 2, 0, j.handL.x() + 2, 0);
        white.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        white.setColorAt(1, QColor(0xC8, 0xC4, 0xBC));
        q.setPen(ink(0.8));
        q.setBrush(white);
        // The wand runs from 20 above the hand to 10 below it. The gradient spans exactly its
        // width of 4, from x - 2 to x + 2, and so must be shifted along with the hand. The gold
        // knobs and the sparkle repeat the same end offsets.
        q.drawRoundedRect(QRectF(j.handL.x() - 2, j.handL.y() - 20, 4, 30), 2, 2);
        q.setBrush(kGold);
        q.drawEllipse(QPointF(j.handL.x(), j.handL.y() - 20), 2.6, 2.6);
        q.drawEllipse(QPointF(j.handL.x(), j.handL.y() + 10), 2.2, 2.2);
        drawSparkle(q, QPointF(j.handL.x(), j.handL.y() - 20), 7, QColor(0xFF, 0xFF, 0xFF, 220));
    };
    drawFigure(p, mage);
    // This position is fixed, not taken from the figure's joints. The mage is 110 high with his
    // feet at y = 166, so his crown is near 56 and the sign floats above it at 43. Changing his
    // height or place means changing this point too.
    drawInfinity(p, QPointF(59, 43), 11);
    // The table, and the cup, coin, sword and wand on it.
    p.setPen(ink(1.0));
    p.setBrush(vertical(128, 176, QColor(0x5A, 0x8A, 0x4A), QColor(0x2E, 0x5A, 0x2A)));
    // The table has to follow the figure, as it hides his legs: its top starts at y = 124 while
    // his feet are at 166. The things on it come after the table top for the same reason.
    p.drawRect(QRectF(6, 130, 106, 50));
    p.setBrush(vertical(124, 132, kWoodLight, kWood));
    p.drawRect(QRectF(4, 124, 110, 7));
    drawCup(p, QPointF(19, 113), 22, suitPalette(Suit::Cups));
    drawPentacle(p, QPointF(40, 117), 15, suitPalette(Suit::Pentacles));
    drawSword(p, QPointF(78, 120), 40, 90);
    drawWand(p, QPointF(104, 110), 28, 8);
}

void drawHighPriestess(QPainter &p)
{
    // Seated between a dark and a light pillar before a veil of pomegranates, the
    // priestess keeps a scroll of hidden knowledge; the moon is on her brow and at her feet.
    p.setPen(ink(0.8, QColor(0x90, 0x80, 0x60)));
    p.setBrush(QColor(0xF0, 0xE4, 0xC8));
    p.drawRect(QRectF(20, 40, 78, 116));
    p.setPen(ink(0.6, kLeafDark));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Odd rows are shifted by 10, about half the column step of 21, so the fruits are
            // staggered. In those rows the last one lands at x = 28 + 63 + 10 = 101, beyond the
            // veil's edge at 98. The right pillar, whose box spans 98 to 114, is drawn afterwards
            // over that spot, so the pillars must not be moved ahead of the veil.
            const QPointF at(28 + col * 21 + (row % 2) * 10, 52 + row * 22);
            p.setBrush(kLeaf);
            p.drawPath(leafPath(at, 6, 2.2, -40));
            p.drawPath(leafPath(at, 6, 2.2, 40));
            p.setBrush(QColor(0xC0, 0x2A, 0x3A));
            p.drawEllipse(at, 3.4, 3.4);
        }
    }
    drawPillar(p, QRectF(4, 40, 16, 124), QColor(0x38, 0x34, 0x3A));
    drawPillar(p, QRectF(98, 40, 16, 124), QColor(0xEC, 0xEA, 0xE4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x8A, 0xA8));
    // The floor starts at y = 156 although the pillars' boxes go down to 164. Painted after them,
    // it cuts off their feet in one level line; the seat then goes over the floor.
    p.drawRect(QRectF(0, 156, kPictureWidth, 20));
    drawSeat(p, QRectF(34, 112, 50, 44), kStone);
    Figure priestess = seated(QPointF(59, 118), 98);
    priestess.dress = Dress::Gown;
    priestess.cloth = kBlue;
    priestess.cloak = QColor(0xDC, 0xE6, 0xF4);
    // A default-made QColor is invalid, and Figure takes that as no trim. Leaving this line out
    // would not do the same, because the member starts out as kGold.
    priestess.trim = QColor();
    priestess.hat = Hat::MoonCrown;
    priestess.face.hair = kDarkHair;
    priestess.face.style = Hair::Long;
    priestess.face.eyes = Eyes::Down;
    priestess.face.skin = QColor(0xF4, 0xDC, 0xC0);
    // The two arms mirror each other and the forearms turn inwards, at 62 to the right and -62 to
    // the left. The hands come together before the body, and the scroll is placed at the point
    // midway between them.
    priestess.armL = {-14, 62};
    priestess.armR = {14, -62};
    priestess.hold = [](QPainter &q, const Joints &j) { drawScroll(q, (j.handL + j.handR) / 2, 20, 10); };
    drawFigure(p, priestess);
    drawCrescent(p, QPointF(59, 160), 13, -64);
}

void drawEmpress(QPainter &p)
{
    // The empress sits at her ease in a ripening field, crowned with stars, her
    // sceptre raised and the heart shield of love beside her.
    drawCypress(p, QPointF(10, 138), 64, QColor(0x3A, 0x7A, 0x3A));
    drawCypress(p, QPointF(108, 138), 70, QColor(0x3A, 0x7A, 0x3A));
    drawCypress(p, QPointF(96, 136), 50, QColor(0x4A, 0x8A, 0x40));
    drawGround(p, 134, QColor(0x6A, 0xA0, 0x4A), 3, 1.5);
    drawThrone(p, QRectF(30, 58, 58, 96), QColor(0xC0, 0x5A, 0x6A), true);
    Figure empress = seated(QPointF(59, 122), 98);
    empress.dress = Dress::Gown;
    empress.cloth = QColor(0xF6, 0xEE, 0xD8);
    empress.trim = kGold;
    empress.hat = Hat::StarCrown;
    empress.face.hair = kGoldHair;
    empress.face.style = Hair::Long;
    empress.face.mouth = Mouth::Smile;
    empress.face.young = true;
    // Just the right arm is posed, with its forearm nearly upright to raise the sceptre. The left
    // arm keeps whatever seated() gave it.
    empress.armR = {30, 172};
    empress.hold = [](QPainter &q, const Joints &j) {
        drawRod(q, j.handR + QPointF(0, 12), j.handR + QPointF(0, -16), kGold, 2.2);
        // The orb's centre is 18 above the hand and its radius 3.4, so its underside lies at 14.6
        // above. That covers the rod's end at 16 and leaves no gap between the two. The orb must
        // come after the rod.
        drawOrb(q, j.handR + QPointF(0, -18), 3.4);
    };
    drawFigure(p, empress);
    // The heart shield, with the sign of Venus on it.
    const QPointF c(20, 146);
    p.setPen(ink(1.0, kGoldDark));
    p.setBrush(vertical(130, 166, QColor(0xF4, 0xC0, 0xC4), QColor(0xC8, 0x6C, 0x78)));
    p.drawPath(heartPath(c, 34));
    p.setPen(QPen(kGoldLight, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The parts of the sign are fitted to each other: the ring's centre is at -4 with a radius of
    // 4.2, so its lowest point is at 0.2, exactly where the stem begins. The stem goes down to 9
    // with the crossbar at 5. Change the ring and the stem's start has to follow.
    p.drawEllipse(c + QPointF(0, -4), 4.2, 4.2);
    p.drawLine(c + QPointF(0, 0.2), c + QPointF(0, 9));
    p.drawLine(c + QPointF(-3.2, 5), c + QPointF(3.2, 5));
    // Wheat before her.
    for (double x = 34; x < kPictureWidth; x += 9) {
        // The tops rise and fall between y = 152 and 160 to give the row an uneven edge: at x = 34
        // the sine is about 0.86, so the stalk ends near 159.4. The ears are pairs of leaves at 2,
        // 5.5 and 9 below that top. The row comes last, so it stands in front of the empress.
        const double top = 156 + 4 * qSin(x * 0.4);
        p.setPen(ink(1.0, QColor(0xB0, 0x8A, 0x30)));
        p.drawLine(QPointF(x, 176), QPointF(x + 2, top));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0xC0, 0x50));
        for (int i = 0; i < 3; ++i) {
            p.drawPath(leafPath(QPointF(x + 2, top + 2 + i * 3.5), 5, 1.8, -30));
            p.drawPath(leafPath(QPointF(x + 2, top + 2 + i * 3.5), 5, 1.8, 30));
        }
    }
}

// Draws one curl of horn as a single open line that starts at `c`. With `side` 1 it swings to the
// right first, with -1 it is the mirror image.
void drawRamHorn(QPainter &p, QPointF c, int side)
{
    p.setPen(ink(1.6, QColor(0xE8, 0xD8, 0xB0)));
    p.setBrush(Qt::NoBrush);
    QPainterPath curl;
    curl.moveTo(c);
    for (int i = 1; i <= 20; ++i) {
        const double t = i / 20.0;
        const double a = t * 1.8 * M_PI;
        const double r = 7 * (1 - t * 0.8);
        // While the angle runs through 1.8 half turns, the radius shrinks from 7 to 1.4, which
        // rolls the line inwards. The heights are flattened by 0.6 and lifted by up to 2. Halfway,
        // at t = 0.5, r is 4.2 and the point lies about 1.3 to the side and 5.9 above `c`. At t =
        // 0 both terms vanish, so the curl joins its starting point.
        curl.lineTo(c + QPointF(side * (r * qSin(a)), -r * (1 - qCos(a)) * 0.6 - 2 * t));
    }
    p.drawPath(curl);
}

void drawEmperor(QPainter &p)
{
    // An old ruler in armour under his robe sits his square stone throne before
    // bare mountains: the ankh sceptre in one hand, the orb of rule in the other.
    p.setPen(ink(0.8, QColor(0x6A, 0x20, 0x10)));
    p.setBrush(vertical(90, 176, QColor(0xC8, 0x4A, 0x22), QColor(0x7A, 0x26, 0x10)));
    p.drawPath(mountainPath({QPointF(0, 116), QPointF(18, 90), QPointF(34, 112), QPointF(60, 96), QPointF(84, 114),
                             QPointF(104, 88), QPointF(118, 104)}));
    drawThrone(p, QRectF(24, 52, 70, 110), QColor(0x9C, 0x98, 0x90), false);
    // The horns are placed by hand on the upper corners of the throne's box, which runs from x =
    // 24 to 94 with its top at 52. The signs make them mirror images that first swing towards the
    // middle. They have to be moved along with the throne.
    drawRamHorn(p, QPointF(30, 60), 1);
    drawRamHorn(p, QPointF(88, 60), -1);
    Figure emperor = seated(QPointF(59, 124), 100);
    emperor.dress = Dress::Armour;
    emperor.cloth = kRedDeep;
    emperor.cloak = QColor(0xA0, 0x22, 0x1A);
    emperor.legs = kSteel;
    emperor.shoes = kSteelDark;
    emperor.hat = Hat::Imperial;
    emperor.face.hair = kWhiteHair;
    emperor.face.beard = Beard::Long;
    emperor.face.lined = true;
    emperor.armR = {28, 168};
    emperor.armL = {-18, 45};
    emperor.hold = [](QPainter &q, const Joints &j) {
        // The ankh.
        drawRod(q, j.handR + QPointF(0, 14), j.handR + QPointF(0, -16), kGold, 2.2);
        q.setPen(ink(2.2, kGold));
        q.setBrush(Qt::NoBrush);
        // The loop is 4 high on either side of its centre at -20, so its lowest point meets the
        // rod's end at -16. The crossbar sits just under that joint at -15.
        q.drawEllipse(j.handR + QPointF(0, -20), 3, 4);
        q.drawLine(j.handR + QPointF(-5, -15), j.handR + QPointF(5, -15));
        drawOrb(q, j.handL + QPointF(0, -5), 4.2);
    };
    drawFigure(p, emperor);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x3A));
    // The floor strip goes on last and covers whatever the throne or the figure paints below y =
    // 164.
    p.drawRect(QRectF(0, 164, kPictureWidth, 12));
}

void drawHierophant(QPainter &p)
{
    // Enthroned between two pillars, the teacher of tradition blesses two kneeling
    // followers; he wears the triple crown, and the crossed keys lie at his feet.
    drawPillar(p, QRectF(4, 36, 14, 130), QColor(0x9C, 0x94, 0x8C));
    drawPillar(p, QRectF(100, 36, 14, 130), QColor(0x9C, 0x94, 0x8C));
    drawThrone(p, QRectF(28, 40, 62, 112), QColor(0x8A, 0x26, 0x2A), true);
    Figure priest = seated(QPointF(59, 118), 94);
    priest.cloth = kRedDeep;
    priest.sleeve = kWhiteClothPale;
    priest.trim = kGold;
    priest.hat = Hat::Tiara;
    priest.face.hair = kGreyHair;
    priest.face.style = Hair::Bald;
    priest.face.lined = true;
    priest.face.eyes = Eyes::Down;
    priest.armR = {45, 172};
    priest.armL = {-12, 20};
    priest.hold = [](QPainter &q, const Joints &j) {
        // The staff with its three crossbars.
        const double x = j.handL.x();
        // The hand gives just the x of the staff; its ends stay at y = 156 and 48, so it remains
        // upright and keeps its length when the arm is posed differently. The crossbars below are
        // also at fixed heights and are 8, 12 and 16 wide from the top down.
        drawRod(q, QPointF(x, 156), QPointF(x, 48), kGold, 2.2);
        q.setPen(ink(2.0, kGold));
        for (const auto &[y, half] : {std::pair{52.0, 4.0}, std::pair{58.0, 6.0}, std::pair{64.0, 8.0}})
            q.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    };
    drawFigure(p, priest);
    // Both keys share one centre and lean 32 degrees to opposite sides, which makes the cross.
    // They are painted after the priest, so they lie over his robe, and before the two followers.
    drawKey(p, QPointF(59, 150), -32, kGold, 0.45);
    drawKey(p, QPointF(59, 150), 32, kSteel, 0.45);
    // The two followers, seen from behind, one robed with roses and one with lilies.
    for (int side : {-1, 1}) {
        // The feet are set at y = 214, far below the picture, whose floors and grounds end at 176.
        // A height of 78 puts the crown at 136, so about the upper 40 units are seen and the
        // followers appear to kneel in the foreground without a kneeling pose. They stand at x =
        // 31 and 87.
        Figure follower = standing(QPointF(59 + side * 28, 214), 78);
        follower.face.fromBehind = true;
        follower.face.hair = side < 0 ? kBrownHair : kDarkHair;
        follower.face.style = Hair::Cropped;
        follower.cloth = side < 0 ? QColor(0xC0, 0x3A, 0x3A) : QColor(0xEE, 0xEA, 0xE0);
        follower.trim = QColor();
        follower.armL = {-8, 10};
        follower.armR = {8, -10};
        // The joints returned by drawFigure() carry the flowers: they are offsets of 8 to 28 below
        // the neck, so the pattern stays on the follower's back if the figure is moved. They must
        // be painted after the figure, or the robe would hide them.
        const Joints j = drawFigure(p, follower);
        for (const QPointF &at : {QPointF(-6, 8), QPointF(5, 14), QPointF(-3, 22), QPointF(6, 28)}) {
            if (side < 0)
                drawRose(p, j.neck + at, 2.4, QColor(0xFA, 0xF0, 0xF0));
            else
                drawFlower(p, j.neck + at, 2.4, QColor(0x6A, 0x8A, 0xD0));
        }
    }
}

void drawLovers(QPainter &p)
{
    // Under the sun an angel spreads its arms over two people who turn to each
    // other; behind them the tree of fruit and the tree of flame.
    drawSun(p, QPointF(59, 20), 11);
    drawGround(p, 146, QColor(0x6E, 0xA8, 0x50), 5, 0.8);
    p.setPen(ink(0.8, QColor(0x6A, 0x7A, 0x9A)));
    p.setBrush(vertical(90, 150, QColor(0xE0, 0xE6, 0xF0), QColor(0x9A, 0xA8, 0xC4)));
    p.drawPath(mountainPath({QPointF(30, 150), QPointF(59, 96), QPointF(88, 150)}));
    drawTree(p, QPointF(104, 150), 62, QColor(0x3E, 0x86, 0x36), QColor(0xD8, 0x30, 0x30));
    // The tree of flame.
    p.setPen(ink(0.9, kWoodDark));
    p.setBrush(kWood);
    p.drawRect(QRectF(11, 110, 5, 40));
    for (int i = 0; i < 5; ++i)
        drawFlame(p, QPointF(6 + i * 4, 114 - (i % 2) * 4), 6, 16);
    // The angel is a whole standing figure 76 high with its feet at y = 112, so its crown is near
    // 36. It is meant to be cut off at the waist by the clip and the cloud bank that follow.
    Figure angel = standing(QPointF(59, 112), 76);
    angel.armL = {-118, -100};
    angel.armR = {118, 100};
    angel.cloth = kPurple;
    angel.wings = QColor(0xE8, 0x88, 0x60);
    angel.face.hair = QColor(0xC8, 0x5A, 0x2A);
    angel.face.style = Hair::Curly;
    angel.face.eyes = Eyes::Down;
    p.save();
    // Nothing of the angel is painted below y = 70. The bank then covers the cut, since its puffs
    // reach up to 55 and its body runs from 62 to 78. IntersectClip keeps a clip the painter may
    // already have. The restore() must come before the bank and the two people, who would
    // otherwise be cut off as well.
    p.setClipRect(QRectF(0, 0, kPictureWidth, 70), Qt::IntersectClip);
    drawFigure(p, angel);
    p.restore();
    drawBank(p, 62, 16);

    Figure man = standing(QPointF(34, 164), 80);
    man.dress = Dress::Tunic;
    man.cloth = QColor(0x4A, 0x8A, 0xC8);
    man.legs = QColor(0xF2, 0xE8, 0xD6);
    man.belt = kGold;
    // The inner arms reach for each other: his right one goes out at 55 and then 110, her left one
    // at -25 and then -70. The signs of `look` do the same for the faces, 0.5 being to the right
    // and -0.6 to the left.
    man.armR = {55, 110};
    man.face.hair = kBrownHair;
    man.face.look = 0.5;
    man.face.young = true;
    drawFigure(p, man);
    Figure woman = standing(QPointF(84, 164), 76);
    woman.dress = Dress::Gown;
    woman.cloth = QColor(0xE0, 0x78, 0x88);
    woman.armL = {-25, -70};
    woman.face.hair = kGoldHair;
    woman.face.style = Hair::Long;
    woman.face.look = -0.6;
    woman.face.young = true;
    woman.face.mouth = Mouth::Smile;
    drawFigure(p, woman);
}

void drawChariot(QPainter &p)
{
    // A crowned charioteer stands in his car under a canopy of stars; a dark and
    // a pale horse pull two ways, held together by his will alone.
    for (const QPointF &at : {QPointF(20, 40), QPointF(98, 30), QPointF(34, 18), QPointF(84, 14), QPointF(104, 62)})
        drawSparkle(p, at, 2.6, QColor(0xFF, 0xFF, 0xE0));
    drawWall(p, QRectF(0, 118, kPictureWidth, 22), QColor(0xB8, 0xA8, 0x90));
    drawCastle(p, QPointF(16, 118), 22, QColor(0xC8, 0xB8, 0xA0));
    drawCastle(p, QPointF(102, 118), 22, QColor(0xC8, 0xB8, 0xA0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB8, 0xA8, 0x78));
    p.drawRect(QRectF(0, 140, kPictureWidth, 36));
    // The canopy on its posts, behind the charioteer.
    p.setPen(ink(2.0, kGoldDark));
    for (double x : {32.0, 86.0})
        p.drawLine(QPointF(x, 48), QPointF(x, 122));
    // The charioteer stands between two layers. The posts are already painted and pass behind him,
    // while the canopy and the car come later. With his feet at y = 150 and a height of 90, his
    // crown is near 60, clear of the canopy's lower edge at about 48 to 52.
    Figure rider = standing(QPointF(59, 150), 90);
    rider.dress = Dress::Armour;
    rider.cloth = QColor(0x3A, 0x5A, 0xB0);
    rider.hat = Hat::Crown;
    rider.face.hair = kBrownHair;
    rider.face.young = true;
    rider.armR = {30, 165};
    rider.armL = {-40, 20};
    rider.hold = [](QPainter &q, const Joints &j) {
        drawRod(q, j.handR + QPointF(0, 10), j.handR + QPointF(0, -22), kGold, 2.0);
        drawSmallStar(q, j.handR + QPointF(0, -24), 4, kGoldLight);
    };
    drawFigure(p, rider);
    QPainterPath canopy;
    canopy.moveTo(26, 52);
    canopy.cubicTo(38, 30, 80, 30, 92, 52);
    canopy.quadTo(59, 44, 26, 52);
    p.setPen(ink(1.0));
    p.setBrush(QColor(0x24, 0x3A, 0x8A));
    p.drawPath(canopy);
    for (const QPointF &at : {QPointF(42, 42), QPointF(59, 37), QPointF(76, 42), QPointF(50, 46), QPointF(68, 46)})
        drawSmallStar(p, at, 2.6);
    // The car, with a winged disc on its front and its wheels at the sides.
    for (double x : {26.0, 92.0}) {
        // The wheels are narrow ellipses, 6 by 16, to look turned away from the viewer. They are
        // painted before the car's body, which covers x from 30 to 88 and so hides the inner 2
        // units of each wheel.
        p.setPen(ink(1.0));
        p.setBrush(kWood);
        p.drawEllipse(QPointF(x, 140), 6, 16);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(x, 140), 2, 4);
    }
    p.setPen(ink(1.0));
    p.setBrush(vertical(110, 150, QColor(0xC8, 0xD0, 0xDC), QColor(0x7C, 0x88, 0x9A)));
    // The box covers y from 112 to 150, which hides the rider's legs down to his feet and makes
    // him stand in the car, not before it.
    p.drawRect(QRectF(30, 112, 58, 38));
    p.setBrush(kGold);
    p.drawRect(QRectF(28, 109, 62, 5));
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(59 + side * 5, 128);
        wing.cubicTo(59 + side * 14, 120, 59 + side * 22, 122, 59 + side * 26, 124);
        wing.cubicTo(59 + side * 20, 130, 59 + side * 14, 134, 59 + side * 5, 132);
        wing.closeSubpath();
        p.setPen(ink(0.7));
        p.setBrush(kGoldLight);
        p.drawPath(wing);
    }
    p.setBrush(QColor(0xD0, 0x38, 0x28));
    p.drawEllipse(QPointF(59, 130), 5.5, 5.5);
    // The reins run from his hand to both heads.
    const QPointF reinHand = pose(rider).handL;
    p.setPen(ink(0.9, QColor(0x6A, 0x1E, 0x1E)));
    p.setBrush(Qt::NoBrush);
    for (const QPointF &bridle : {QPointF(5, 142), QPointF(113, 142)}) {
        QPainterPath rein;
        rein.moveTo(reinHand);
        // The control point is 10 below the middle of the line, and a quadratic curve goes half
        // the way to it, so the rein sags by 5. The two bridle points are fixed numbers chosen to
        // suit the horses placed below and must be changed when those move.
        rein.quadTo((reinHand + bridle) / 2 + QPointF(0, 10), bridle);
        p.drawPath(rein);
    }
    BeastPose dark = beastAt(QPointF(28, 176), 30, true, Gait::Stand, QColor(0x3A, 0x34, 0x3A));
    // A valid mane colour replaces the default, which is a darker shade of the coat. beastAt()
    // takes no mane, so it is set afterwards and before drawBeast().
    dark.mane = QColor(0x18, 0x14, 0x18);
    dark.cloth = kBlue;
    drawBeast(p, Beast::Horse, dark);
    BeastPose pale = beastAt(QPointF(90, 176), 30, false, Gait::Stand, QColor(0xF4, 0xF2, 0xEC));
    pale.mane = QColor(0xC8, 0xC4, 0xBC);
    pale.cloth = kBlue;
    drawBeast(p, Beast::Horse, pale);
}

void drawStrength(QPainter &p)
{
    // A woman in white closes a lion's jaws with open hands, gentle and unafraid;
    // the sign of the endless hangs over her head.
    p.setPen(ink(0.8, QColor(0x6A, 0x7A, 0xA0)));
    p.setBrush(vertical(96, 140, QColor(0xB0, 0xBC, 0xDA), QColor(0x8A, 0x9A, 0xC0)));
    p.drawPath(mountainPath({QPointF(0, 130), QPointF(40, 100), QPointF(70, 124), QPointF(118, 106)}));
    drawGround(p, 136, QColor(0x9C, 0xC0, 0x6A), 4, 0.3);
    BeastPose lion = beastAt(QPointF(44, 166), 56, false, Gait::Stand, QColor(0xE0, 0xA4, 0x50));
    lion.mane = QColor(0xB8, 0x62, 0x1C);
    lion.headUp = true;
    // The lion goes first because the woman's hands must lie over its jaws. It faces right,
    // towards her place at x = 96.
    drawBeast(p, Beast::Lion, lion);
    Figure woman = standing(QPointF(96, 164), 96);
    woman.lean = -14;
    woman.dress = Dress::Gown;
    woman.cloth = kWhiteClothPale;
    woman.trim = QColor();
    woman.belt = QColor(0xE0, 0x70, 0x88);
    woman.hat = Hat::Wreath;
    woman.hatColour = QColor(0x5A, 0x9A, 0x36);
    woman.face.hair = kGoldHair;
    woman.face.style = Hair::Long;
    woman.face.eyes = Eyes::Down;
    woman.face.look = -0.6;
    woman.face.young = true;
    // Both arms point to the left, which means that her right arm crosses her own body to reach
    // the lion. The negative angles on `armR` are deliberate.
    woman.armL = {-45, -75};
    woman.armR = {-25, -70};
    drawFigure(p, woman);
    // The joints are asked for because she leans: her head is not straight above her feet. The
    // sign, 16 above the head's centre, and the three blossoms on the wreath are placed from that
    // centre and so follow a change of lean, height or position.
    const Joints j = pose(woman);
    drawInfinity(p, j.head + QPointF(0, -16), 8);
    for (const QPointF &at : {QPointF(-5, -7), QPointF(0, -8.5), QPointF(5, -7)})
        drawFlower(p, j.head + at, 1.8, QColor(0xF4, 0x90, 0xA8));
}

void drawHermit(QPainter &p)
{
    // Alone on a snowy height at night, an old man in a grey hood holds up his
    // lantern, the star of wisdom burning inside it, and leans on his staff.
    for (const QPointF &at : {QPointF(14, 62), QPointF(24, 30), QPointF(98, 40), QPointF(104, 70), QPointF(84, 18),
                              QPointF(40, 14), QPointF(20, 92)})
        drawSparkle(p, at, 2.4, QColor(0xF0, 0xF0, 0xFF));
    p.setPen(ink(0.8, QColor(0x70, 0x80, 0xA0)));
    p.setBrush(vertical(110, 176, QColor(0xF4, 0xF6, 0xFA), QColor(0xB0, 0xBC, 0xD0)));
    p.drawPath(mountainPath(
        {QPointF(0, 138), QPointF(20, 118), QPointF(40, 136), QPointF(70, 112), QPointF(100, 140), QPointF(118, 126)}));
    // The near slope sets a new brush but keeps the grey-blue outline chosen for the mountains.
    p.setBrush(vertical(140, 176, QColor(0xFC, 0xFC, 0xFF), QColor(0xC8, 0xD0, 0xE0)));
    p.drawPath(hillPath(156, 3, 2.2));
    Figure hermit = standing(QPointF(66, 162), 104);
    hermit.cloth = QColor(0x8A, 0x8A, 0x94);
    hermit.cloak = QColor(0x6C, 0x6C, 0x78);
    hermit.trim = QColor();
    hermit.hat = Hat::Hood;
    hermit.hatColour = QColor(0x7A, 0x7A, 0x86);
    hermit.face.hair = kWhiteHair;
    hermit.face.beard = Beard::Long;
    hermit.face.lined = true;
    hermit.face.eyes = Eyes::Down;
    hermit.face.look = -0.5;
    // The left arm is raised to the side and then almost straight up, so the lantern hangs high
    // and clear of the hood. The right arm stays low, with the forearm turned slightly inwards on
    // the staff.
    hermit.armL = {-128, -172};
    hermit.armR = {22, -8};
    hermit.hold = [](QPainter &q, const Joints &j) {
        // The hand gives the staff's x and the ends have fixed heights, so its foot stays on the
        // ground at y = 164 whatever the arm does. It leans by 3 over its length of 102, passing
        // close to the hand.
        drawRod(q, QPointF(j.handR.x() + 2, 164), QPointF(j.handR.x() - 1, 62), kWood, 2.6);
        drawLantern(q, j.handL + QPointF(0, 3), 15);
    };
    drawFigure(p, hermit);
}

void drawWheel(QPainter &p)
{
    // A wheel turning among the clouds, watched by the four living creatures.
    drawCreatures(p);
    // The rim, the spokes, the studs and the hub are all measured from this point. The creatures
    // are already on the page, so the glow and the wheel go over their clouds; drawWorld() does it
    // the other way round.
    const QPointF c(59, 94);
    drawGlow(p, c, 58, QColor(0xFF, 0xF8, 0xD8, 200));
    p.setPen(ink(1.2));
    p.setBrush(vertical(40, 150, QColor(0xE4, 0x8A, 0x3A), QColor(0xA8, 0x48, 0x18)));
    p.drawEllipse(c, 44, 44);
    p.setBrush(vertical(40, 150, QColor(0xFF, 0xF0, 0xC8), QColor(0xF0, 0xD0, 0x90)));
    // The smaller disc is laid on the larger one, which leaves a rim 10 wide between the radii 34
    // and 44. The studs at radius 39 sit in the middle of it, with 1.6 to spare on both sides of
    // their radius of 3.4.
    p.drawEllipse(c, 34, 34);
    for (int i = 0; i < 8; ++i) {
        // Taking off 90 degrees puts the first spoke straight up, as angle 0 would point right.
        // The spokes begin at radius 9, inside the hub of radius 10 that is painted after the
        // loop, so their inner ends are hidden.
        const double a = qDegreesToRadians(i * 45.0 - 90);
        const QPointF dir(qCos(a), qSin(a));
        p.setPen(ink(2.6, kGoldDark));
        p.drawLine(c + dir * 9, c + dir * 34);
        p.setPen(ink(0.6));
        p.setBrush(i % 2 ? kGoldLight : QColor(0xFF, 0xFF, 0xF0));
        p.drawEllipse(c + dir * 39, 3.4, 3.4);
    }
    p.setPen(ink(1.0));
    p.setBrush(kGold);
    p.drawEllipse(c, 10, 10);
    p.setBrush(QColor(0x2A, 0x5A, 0xB0));
    p.drawEllipse(c, 4, 4);
    drawSmallStar(p, c + QPointF(0, -44), 6, kGoldLight);
}

void drawJustice(QPainter &p)
{
    // Justice sits crowned between two pillars before a curtain, the sword of
    // decision upright in one hand and the level scales in the other.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x2A, 0x6A));
    p.drawRect(QRectF(16, 20, 86, 130));
    p.setPen(QPen(QColor(0x52, 0x1C, 0x52), 1.2));
    // The folds start 6 inside the curtain's left edge and are 9 apart, from x = 22 to 94. The
    // pillars follow and cover both edges of the curtain.
    for (double x = 22; x < 100; x += 9)
        p.drawLine(QPointF(x, 24), QPointF(x, 150));
    drawPillar(p, QRectF(4, 26, 14, 128), QColor(0x9C, 0x9A, 0x96));
    drawPillar(p, QRectF(100, 26, 14, 128), QColor(0x9C, 0x9A, 0x96));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xB8, 0x8C));
    p.drawRect(QRectF(0, 158, kPictureWidth, 18));
    drawSeat(p, QRectF(32, 116, 54, 44), kStone);
    Figure justice = seated(QPointF(59, 124), 98);
    justice.cloth = kRedDeep;
    justice.cloak = kGreen;
    justice.hat = Hat::Crown;
    justice.face.hair = kBrownHair;
    justice.face.style = Hair::Long;
    justice.face.skin = QColor(0xF4, 0xD8, 0xB8);
    justice.armR = {22, 178};
    // The forearm turns up and outwards at -150, so the scales hang to the side of the body. The
    // other forearm, at 178, is practically upright to match the sword.
    justice.armL = {-40, -150};
    justice.hold = [](QPainter &q, const Joints &j) {
        // The sword's point of reference is raised above the hand by 0.3 of the size passed next
        // to it: 0.3 * 56 = 16.8. The two 56s belong together; changing one alone moves the grip
        // away from the hand.
        drawSword(q, j.handR - QPointF(0, 0.3 * 56), 56, 0, QColor(0x2A, 0x3A, 0x80));
        drawScales(q, j.handL + QPointF(0, -3), 32);
    };
    drawFigure(p, justice);
}

void drawHangedMan(QPainter &p)
{
    // Hung by one foot from a living tree, the other leg crossed behind, a man
    // waits calm and upside down, his head bright with a halo of new insight.
    drawGround(p, 160, QColor(0x7A, 0xA8, 0x5A), 3, 0.7);
    p.setPen(ink(1.0, kWoodDark));
    p.setBrush(vertical(0, 176, kWoodLight, kWood));
    p.drawRect(QRectF(16, 26, 86, 9));
    p.drawRect(QRectF(16, 34, 8, 142));
    p.drawRect(QRectF(94, 34, 8, 142));
    p.setPen(ink(0.6, kLeafDark));
    p.setBrush(kLeaf);
    for (const auto &[x, a] : {std::pair{18.0, -30.0}, std::pair{34.0, 20.0}, std::pair{84.0, -20.0},
                               std::pair{100.0, 30.0}, std::pair{24.0, 150.0}, std::pair{94.0, 160.0}})
        p.drawPath(leafPath(QPointF(x, 28), 9, 3, a));
    p.setPen(QPen(QColor(0xC8, 0xA0, 0x60), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The rope starts at the beam's lower edge, 26 + 9 = 35, and stops at 46, just above the point
    // (59, 48) about which the figure is turned.
    p.drawLine(QPointF(59, 35), QPointF(59, 46));
    // The figure is drawn upright and turned over about the tied foot.
    const double h = 104;
    Figure man;
    man.h = h;
    // The hips are set so that the straight right leg ends near the local origin, which becomes
    // the tied foot. With h = 104 they are at (-5.2, -49.9). After the half turn about (59, 48)
    // they land at (64.2, 97.9), with the trunk and head hanging below. Changing the leg's angle
    // or the fractions shifts the foot off the rope.
    man.hips = QPointF(-0.05 * h, -0.48 * h);
    man.legR = {0, 0};
    // The free leg's shin turns off at 85 degrees and crosses the straight one. These angles
    // belong to the upright figure; after the half turn left and right are exchanged on the page.
    man.legL = {-12, 85};
    // The forearms point towards each other, and the two flags below put the arms behind the
    // trunk, so the hands appear to be held behind his back.
    man.armL = {10, 70};
    man.armR = {-10, -70};
    man.armLBehind = true;
    man.armRBehind = true;
    man.dress = Dress::Tunic;
    man.cloth = kBlue;
    man.legs = kRedDeep;
    man.belt = kGold;
    man.halo = true;
    man.face.hair = kGoldHair;
    man.face.eyes = Eyes::Closed;
    p.save();
    // The order matters: drawn points are turned first and moved second, so the figure turns about
    // its own origin and lands at (59, 48). With the two calls exchanged it would end up around
    // (-59, -48), outside the picture.
    p.translate(59, 48);
    p.rotate(180);
    drawFigure(p, man);
    p.restore();
}

void drawDeath(QPainter &p)
{
    // Death in a dark hood walks the field with his scythe; a king's crown lies
    // fallen in the grass, while the sun rises between two towers and a white
    // rose opens: an end that makes room for what comes next.
    drawGlow(p, QPointF(59, 128), 44, QColor(0xFF, 0xD8, 0x90, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE6, 0xA8));
    // The disc reaches down to y = 141, and the dark hill painted later at about 132 covers its
    // lower part, which makes the sun look half risen.
    p.drawEllipse(QPointF(59, 128), 13, 13);
    for (double x : {30.0, 88.0}) {
        p.setPen(ink(0.7, QColor(0x2A, 0x22, 0x30)));
        p.setBrush(QColor(0x4A, 0x40, 0x56));
        p.drawRect(QRectF(x - 5, 104, 10, 28));
        p.drawRect(QRectF(x - 6.5, 100, 13, 5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x30, 0x40));
    p.drawPath(hillPath(132, 3, 0.5));
    drawGround(p, 150, QColor(0x5A, 0x6A, 0x48), 3, 1.5);
    Figure death = standing(QPointF(52, 162), 104);
    death.legL = {-12, -4};
    death.legR = {14, 6};
    death.cloth = QColor(0x2C, 0x28, 0x32);
    death.trim = QColor();
    death.hat = Hat::Hood;
    death.hatColour = QColor(0x2C, 0x28, 0x32);
    death.face.skin = QColor(0xF2, 0xEA, 0xD6);
    death.face.eyes = Eyes::Sockets;
    death.face.look = 0.3;
    // The left forearm reaches across to the right and the right one points upwards, so the hands
    // are at different heights. The scythe depends on that: its slope is the direction from one
    // hand to the other, and the two must never coincide.
    death.armL = {-5, 75};
    death.armR = {35, 155};
    death.hold = [](QPainter &q, const Joints &j) {
        // The scythe's shaft runs through both hands; the blade sweeps back from its top.
        const QPointF along = (j.handR - j.handL) / std::hypot(j.handR.x() - j.handL.x(), j.handR.y() - j.handL.y());
        // `along` has length 1 and points from the left hand to the right one, so the factors are
        // plain distances: the shaft goes on 46 past the upper hand and 30 past the lower. The
        // blade is built from `top` in page directions, reaching 52 to the left, and does not turn
        // with the shaft.
        const QPointF top = j.handR + along * 46;
        drawRod(q, j.handL - along * 30, top, kWoodDark, 2.6);
        QPainterPath blade;
        blade.moveTo(top);
        blade.cubicTo(top + QPointF(-14, -16), top + QPointF(-40, -8), top + QPointF(-52, 12));
        blade.cubicTo(top + QPointF(-36, -2), top + QPointF(-16, -4), top + QPointF(-2, 8));
        blade.closeSubpath();
        q.setPen(ink(0.9));
        q.setBrush(vertical(top.y() - 16, top.y() + 12, kSteelLight, kSteel));
        q.drawPath(blade);
    };
    drawFigure(p, death);
    p.save();
    // The crown is drawn at the origin of a moved and turned coordinate system, so it tips over
    // about its own centre and lies on its side at (20, 164).
    p.translate(20, 164);
    p.rotate(-100);
    drawCrown(p, QPointF(0, 0), 18, Crown::King);
    p.restore();
    drawStem(p, QPointF(100, 150), 18, -2);
    drawRose(p, QPointF(100, 149), 4.6, QColor(0xFC, 0xFC, 0xF8));
}

void drawTemperance(QPainter &p)
{
    // A winged angel stands with one foot on the bank and one in the water,
    // pouring from cup to cup without spilling; a path climbs to a far light.
    drawGlow(p, QPointF(100, 112), 24, QColor(0xFF, 0xF0, 0xB0, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0xB8, 0x7C));
    p.drawPath(mountainPath({QPointF(0, 132), QPointF(40, 122), QPointF(80, 118), QPointF(118, 124)}));
    p.setBrush(QColor(0x7A, 0xAA, 0x66));
    p.drawRect(QRectF(0, 132, kPictureWidth, 44));
    p.setBrush(QColor(0xE8, 0xD8, 0xA0));
    QPainterPath road;
    road.moveTo(100, 118);
    // The two edges of the road are curved alike but drift apart: it is 2 wide at y = 118 and 14
    // wide at the bottom, which makes it run off into the distance. The pool is painted over it
    // afterwards.
    road.cubicTo(90, 132, 108, 140, 94, 176);
    road.lineTo(108, 176);
    road.cubicTo(118, 140, 100, 132, 102, 118);
    road.closeSubpath();
    p.drawPath(road);
    p.setBrush(vertical(150, 176, QColor(0x6A, 0xAA, 0xE0), QColor(0x3A, 0x7A, 0xC0)));
    p.drawEllipse(QPointF(78, 172), 40, 14);
    for (const QPointF &at : {QPointF(12, 150), QPointF(20, 156), QPointF(6, 160)}) {
        p.setPen(ink(0.8, kLeafDark));
        p.drawLine(at, at + QPointF(0, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x5A, 0xC8));
        p.drawPath(starPath(at, 4, 1.6, 3));
    }
    Figure angel = standing(QPointF(56, 166), 106);
    angel.legL = {-8, -2};
    angel.legR = {12, 4};
    angel.cloth = kWhiteClothPale;
    angel.wings = QColor(0xE0, 0x6A, 0x50);
    angel.face.hair = kGoldHair;
    angel.face.style = Hair::Long;
    angel.face.eyes = Eyes::Down;
    angel.face.look = 0.4;
    angel.face.young = true;
    // The forearm goes level to the right at 95, bringing the upper cup over towards the lower
    // one, while the right arm hangs down. The stream joins the two hands' positions, so both arms
    // can be posed anew without breaking it.
    angel.armL = {-40, 95};
    angel.armR = {30, 20};
    angel.hold = [](QPainter &q, const Joints &j) {
        const Palette cups = suitPalette(Suit::Cups);
        const QPointF high = j.handL + QPointF(-1, -5);
        const QPointF low = j.handR + QPointF(0, -7);
        QPainterPath stream;
        stream.moveTo(high + QPointF(8, -6));
        stream.cubicTo(high + QPointF(16, -6), low + QPointF(-2, -26), low + QPointF(0, -8));
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(QColor(0x4A, 0x90, 0xD8), 2.8, Qt::SolidLine, Qt::RoundCap));
        q.drawPath(stream);
        q.setPen(QPen(QColor(0xE8, 0xF6, 0xFF), 1.0, Qt::SolidLine, Qt::RoundCap));
        q.drawPath(stream);
        q.save();
        q.translate(high);
        q.rotate(-60);
        drawCup(q, QPointF(0, 0), 17, cups);
        q.restore();
        drawCup(q, low, 17, cups);
    };
    drawFigure(p, angel);
    // A sun's sign on the brow.
    const Joints j = pose(angel);
    p.setPen(ink(0.5, kGoldDark));
    p.setBrush(kGoldLight);
    p.drawEllipse(j.head + QPointF(0, -0.6 * j.headRadius), 1.6, 1.6);
}

void drawDevil(QPainter &p)
{
    // A horned, bat-winged figure sits on a dark block under a downturned star;
    // a man and a woman stand chained to it, though the chains hang loose enough
    // to slip.
    drawGlow(p, QPointF(59, 80), 60, QColor(0xE0, 0x50, 0x20, 110));
    drawPentagramInverted(p, QPointF(59, 26), 12);
    p.setPen(ink(1.0, QColor(0x10, 0x08, 0x08)));
    p.setBrush(vertical(110, 176, QColor(0x4A, 0x40, 0x40), QColor(0x1E, 0x18, 0x18)));
    // The block is painted before the devil, whose hips at y = 106 rest just above its top edge at
    // 112. It goes on down to 176 and serves as the ground behind the chained pair.
    p.drawRect(QRectF(34, 112, 50, 64));
    Figure devil = seated(QPointF(59, 106), 86);
    devil.cloth = QColor(0x5A, 0x22, 0x20);
    devil.trim = QColor();
    devil.wings = QColor(0x4A, 0x34, 0x3A);
    devil.batWings = true;
    devil.hat = Hat::Horns;
    devil.face.skin = QColor(0xC8, 0x98, 0x78);
    devil.face.hair = kDarkHair;
    devil.face.beard = Beard::Short;
    devil.face.lined = true;
    devil.legs = QColor(0x6A, 0x4A, 0x3A);
    devil.shoes = QColor(0x3A, 0x2A, 0x22);
    devil.armR = {60, 175};
    devil.armL = {-20, -15};
    devil.hold = [](QPainter &q, const Joints &j) { drawTorch(q, j.handL, 26, 200); };
    drawFigure(p, devil);
    p.setPen(ink(1.6, QColor(0xA0, 0x9A, 0x94)));
    p.setBrush(Qt::NoBrush);
    // The ring lies over the block, with its sides at x = 55 and 63. These are the points where
    // the two chains start, at 59 plus or minus 4.
    p.drawEllipse(QPointF(59, 140), 4, 4);
    for (int side : {-1, 1}) {
        Figure bound = standing(QPointF(59 + side * 40, 176), 62);
        bound.dress = side < 0 ? Dress::Tunic : Dress::Gown;
        bound.cloth = side < 0 ? QColor(0x8A, 0x6A, 0x4A) : QColor(0xA8, 0x80, 0x6A);
        bound.legs = bound.cloth.darker(110);
        bound.trim = QColor();
        bound.hat = Hat::Horns;
        bound.face.hair = side < 0 ? kBrownHair : QColor(0xA0, 0x5A, 0x2A);
        bound.face.style = side < 0 ? Hair::Short : Hair::Long;
        bound.face.eyes = Eyes::Down;
        bound.face.mouth = Mouth::Sad;
        // The sign is turned round so that both look to the middle: on the left, side = -1 gives
        // 0.4, a look to the right.
        bound.face.look = -side * 0.4;
        bound.armL = {-10, 5};
        bound.armR = {10, -5};
        const Joints j = drawFigure(p, bound);
        // The chain follows its figure, so it lies over the chest, and its end is taken from the
        // neck joint, shifted by 2 towards the ring. It hangs by 10 in the middle.
        drawChain(p, QPointF(59 + side * 4, 141), j.neck + QPointF(-side * 2, 3), 10);
    }
}

void drawTower(QPainter &p)
{
    // Lightning strikes a tall tower and throws down its crown; fire breaks from
    // the windows and two people fall from it through the dark.
    drawCloud(p, QPointF(24, 16), 50, QColor(0x5A, 0x56, 0x66));
    drawCloud(p, QPointF(92, 26), 44, QColor(0x4A, 0x46, 0x56));
    p.setPen(ink(1.0, QColor(0x10, 0x10, 0x14)));
    p.setBrush(vertical(130, 176, QColor(0x5A, 0x52, 0x4C), QColor(0x2A, 0x24, 0x22)));
    QPainterPath crag;
    crag.moveTo(0, 176);
    crag.lineTo(10, 154);
    crag.lineTo(30, 144);
    crag.lineTo(50, 148);
    crag.lineTo(76, 142);
    crag.lineTo(96, 152);
    crag.lineTo(112, 162);
    crag.lineTo(118, 176);
    crag.closeSubpath();
    p.drawPath(crag);
    QPainterPath tower;
    tower.moveTo(42, 148);
    tower.lineTo(46, 62);
    tower.lineTo(72, 62);
    tower.lineTo(76, 148);
    tower.closeSubpath();
    p.setPen(ink(1.0));
    p.setBrush(vertical(60, 148, QColor(0xCC, 0xC4, 0xB4), QColor(0x8A, 0x82, 0x74)));
    p.drawPath(tower);
    p.setPen(ink(0.5, QColor(0x6A, 0x62, 0x56)));
    for (double y = 70; y < 148; y += 8)
        p.drawLine(QPointF(44, y), QPointF(74, y));
    p.setPen(ink(1.0));
    p.setBrush(QColor(0xB4, 0xAC, 0x9C));
    QPainterPath top;
    // The broken top rests on the tower's upper edge at y = 62 and overhangs it by 2 on both
    // sides, from x = 44 to 74 against 46 to 72. Its points are uneven on purpose, and the bolt's
    // tip at (50, 50) lands on them.
    top.moveTo(44, 62);
    top.lineTo(44, 52);
    top.lineTo(50, 52);
    top.lineTo(50, 57);
    top.lineTo(55, 57);
    top.lineTo(57, 50);
    top.lineTo(62, 58);
    top.lineTo(66, 54);
    top.lineTo(74, 56);
    top.lineTo(74, 62);
    top.closeSubpath();
    p.drawPath(top);
    for (const QPointF &at : {QPointF(53, 84), QPointF(65, 102), QPointF(53, 120)}) {
        p.setPen(ink(0.8));
        p.setBrush(QColor(0x2A, 0x1A, 0x10));
        // The window is 12 high about `at`, so its sill is at +6, which is where the flame is
        // placed. The flame is 18 tall against the window's 12 and comes second, so it licks out
        // over the wall.
        p.drawRect(QRectF(at.x() - 3.5, at.y() - 6, 7, 12));
        drawFlame(p, at + QPointF(0, 6), 8, 18);
    }
    for (int i = 0; i < 3; ++i)
        drawFlame(p, QPointF(50 + i * 9, 56), 9, 20 - i * 3);
    QPainterPath bolt;
    bolt.moveTo(6, 0);
    bolt.lineTo(30, 26);
    bolt.lineTo(24, 28);
    bolt.lineTo(50, 50);
    bolt.lineTo(36, 34);
    bolt.lineTo(42, 32);
    bolt.lineTo(18, 0);
    bolt.closeSubpath();
    p.setPen(ink(1.0, QColor(0xE0, 0xA0, 0x10)));
    p.setBrush(QColor(0xFF, 0xF6, 0xA0));
    p.drawPath(bolt);
    p.save();
    p.translate(92, 50);
    p.rotate(34);
    drawCrown(p, QPointF(0, 0), 18, Crown::King);
    p.restore();
    // Two falling, head first, arms thrown out.
    const struct {
        // The point about which the body turns, close to its middle. `turn` is in degrees,
        // clockwise on the page when positive.
        QPointF at;
        double turn;
        QColor cloth;
        Hat hat;
        Hair hair;
    } falling[] = {{QPointF(24, 78), 160, kBlue, Hat::Crown, Hair::Short},
                   {QPointF(96, 96), -150, kRedDeep, Hat::None, Hair::Long}};
    for (const auto &f : falling) {
        Figure body = standing(QPointF(0, 0), 50);
        body.dress = Dress::Tunic;
        body.cloth = f.cloth;
        body.legs = f.cloth.darker(120);
        body.hat = f.hat;
        body.face.style = f.hair;
        body.face.hair = kBrownHair;
        body.face.mouth = Mouth::Open;
        body.armL = {-120, -150};
        body.armR = {130, 160};
        body.legL = {-20, 10};
        body.legR = {25, 40};
        p.save();
        p.translate(f.at);
        p.rotate(f.turn);
        // The figure is built with its feet at the origin; this moves it down by 24, nearly half
        // of its height of 50, so that it turns about its middle. For the first body, at (24, 78)
        // and turned by 160, the feet come to about (15.8, 55.4) and the crown to about (32.9,
        // 102.4): head first. The three calls must keep this order.
        p.translate(0, 24);
        drawFigure(p, body);
        p.restore();
    }
    for (const QPointF &at : {QPointF(30, 112), QPointF(96, 132), QPointF(18, 130), QPointF(104, 70)})
        drawSparkle(p, at, 3.4, QColor(0xFF, 0xD8, 0x40));
}

void drawStar(QPainter &p)
{
    // Under one great star and seven small ones a woman kneels by a pool and
    // pours water from two jugs, on the land and back into the pool: hope renewed.
    drawStarBurst(p, QPointF(59, 34), 24, 8, QColor(0xFF, 0xE8, 0x70));
    drawGlow(p, QPointF(59, 34), 30, QColor(0xFF, 0xF8, 0xD0, 120));
    for (int i = 0; i < 7; ++i) {
        // Seven stars are spread over 140 degrees, so there are six gaps of about 23.3. They run
        // along the upper part of an ellipse about (59, 56): the first is near (15.8, 42.3), the
        // fourth at (59, 16) and the last near (102.2, 42.3).
        const double a = qDegreesToRadians(200.0 + i * 140.0 / 6);
        const QPointF at(59 + 46 * qCos(a), 56 + 40 * qSin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xE8));
        p.drawPath(starPath(at, 4.6, 1.6, 8));
    }
    drawGround(p, 126, QColor(0x4A, 0x7A, 0x5A), 3, 0.4);
    drawTree(p, QPointF(14, 130), 34, QColor(0x3A, 0x6A, 0x3A));
    drawBird(p, QPointF(14, 104), 4, QColor(0xE0, 0x70, 0x50), false);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(140, 176, QColor(0x5A, 0x9A, 0xD8), QColor(0x2A, 0x5A, 0xA0)));
    p.drawEllipse(QPointF(96, 170), 44, 20);
    Figure woman;
    woman.h = 94;
    // The hips are placed directly, as kneeling is neither what standing() nor what seated() sets
    // up. The left thigh goes down with the shin level behind it, at -95. The right thigh is
    // almost level at 80 with the shin upright, so the right foot is on the ground.
    woman.hips = QPointF(54, 134);
    woman.legL = {-8, -95};
    woman.legR = {80, 2};
    woman.dress = Dress::Tunic;
    woman.cloth = QColor(0xD8, 0xE4, 0xF4);
    woman.trim = QColor();
    // Bare legs and feet take the skin colour as it is at this moment. Set a different face.skin
    // before these two lines, since later changes would not reach them.
    woman.legs = woman.face.skin;
    woman.shoes = woman.face.skin;
    woman.face.hair = kGoldHair;
    woman.face.style = Hair::Long;
    woman.face.eyes = Eyes::Down;
    woman.face.look = 0.3;
    woman.face.young = true;
    woman.armL = {-45, -10};
    woman.armR = {50, 25};
    woman.hold = [](QPainter &q, const Joints &j) {
        for (int side : {-1, 1}) {
            // One loop serves both hands: `side` picks the hand and mirrors the x offsets, so the
            // jugs tip outwards. The left stream falls on the land and the right one towards the
            // pool, each ending 20 further out and 24 lower than its jug.
            const QPointF jug = (side < 0 ? j.handL : j.handR) + QPointF(side * 3, 2);
            QPainterPath stream;
            stream.moveTo(jug + QPointF(side * 6, -2));
            stream.cubicTo(jug + QPointF(side * 14, -2), jug + QPointF(side * 18, 8), jug + QPointF(side * 20, 24));
            q.setPen(QPen(QColor(0x9C, 0xCC, 0xF4), 2.2, Qt::SolidLine, Qt::RoundCap));
            q.setBrush(Qt::NoBrush);
            q.drawPath(stream);
            q.setPen(ink(0.8));
            q.setBrush(vertical(jug.y() - 8, jug.y() + 8, QColor(0xE8, 0x9A, 0x58), QColor(0xA8, 0x5A, 0x28)));
            q.drawEllipse(jug, 5.5, 6.5);
            q.drawRect(QRectF(jug.x() - 2.5, jug.y() - 10, 5, 4));
        }
    };
    drawFigure(p, woman);
    p.setPen(ink(0.8, QColor(0xC8, 0xE4, 0xFF)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(76, 168), 7, 2.5);
    p.drawEllipse(QPointF(76, 168), 13, 4.5);
}

void drawMoon(QPainter &p)
{
    // The moon looks down between two towers on a dog and a wolf that bay at it;
    // a crayfish climbs from the pool, and a path winds off into the unknown.
    for (const QPointF &at : {QPointF(16, 60), QPointF(100, 56), QPointF(28, 24), QPointF(92, 22), QPointF(108, 84)})
        drawSparkle(p, at, 2.2, QColor(0xF0, 0xF0, 0xFF));
    const QPointF moon(59, 46);
    QColor ray(0xF8, 0xE8, 0xA0);
    drawRays(p, moon, 26, 36, 16, ray, 1.8);
    drawRays(p, moon, 26, 32, 16, ray, 1.0, 11.25);
    drawMoonDisc(p, moon, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF8, 0xE8, 0xA0));
    for (const QPointF &at : {QPointF(44, 80), QPointF(59, 86), QPointF(74, 80), QPointF(51, 94), QPointF(67, 94)}) {
        // Both curves join the same top and bottom points with opposite controls, which closes a
        // drop 6 high. Its widest half is 1.25, as a quadratic curve goes half the way to its
        // control at 2.5.
        QPainterPath drop;
        drop.moveTo(at + QPointF(0, -4));
        drop.quadTo(at + QPointF(2.5, 0), at + QPointF(0, 2));
        drop.quadTo(at + QPointF(-2.5, 0), at + QPointF(0, -4));
        p.drawPath(drop);
    }
    p.setPen(ink(0.8, QColor(0x3A, 0x44, 0x56)));
    p.setBrush(vertical(100, 150, QColor(0x6A, 0x7A, 0x94), QColor(0x4A, 0x5A, 0x70)));
    p.drawPath(
        mountainPath({QPointF(0, 118), QPointF(30, 104), QPointF(59, 116), QPointF(90, 100), QPointF(118, 114)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x7A, 0x5A));
    p.drawPath(hillPath(128, 3, 1.2));
    // The towers are 18 wide, so x = 2 and x = 98 leave the same distance to the middle line at
    // 59. The battlements are 4 wide with gaps of 3; the third starts at x + 14 and ends flush
    // with the wall at x + 18.
    for (double x : {2.0, 98.0}) {
        p.setPen(ink(0.8, QColor(0x20, 0x24, 0x30)));
        p.setBrush(vertical(80, 132, QColor(0xA8, 0xB0, 0xC0), QColor(0x68, 0x70, 0x84)));
        p.drawRect(QRectF(x, 88, 18, 44));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(x + i * 7, 82, 4, 6));
        p.setBrush(QColor(0xFF, 0xE0, 0x80));
        p.drawRect(QRectF(x + 7, 98, 4, 7));
    }
    QPainterPath road;
    road.moveTo(56, 118);
    // The road widens from 6 at the horizon to 12 at y = 160. That is exactly the top of the pool,
    // 176 - 16, which is painted later, so the two meet at the water's edge.
    road.cubicTo(66, 130, 44, 140, 54, 160);
    road.lineTo(66, 160);
    road.cubicTo(56, 140, 76, 130, 62, 118);
    road.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xB8, 0x88));
    p.drawPath(road);
    BeastPose dog = beastAt(QPointF(28, 150), 24, false, Gait::Sit, QColor(0xD8, 0xB0, 0x78));
    dog.headUp = true;
    drawBeast(p, Beast::Dog, dog);
    BeastPose wolf = beastAt(QPointF(90, 150), 26, true, Gait::Sit, QColor(0x9A, 0x9C, 0xA4));
    wolf.headUp = true;
    drawBeast(p, Beast::Wolf, wolf);
    p.setBrush(vertical(156, 176, QColor(0x3A, 0x6A, 0xB0), QColor(0x1A, 0x3A, 0x70)));
    p.drawEllipse(QPointF(59, 176), 62, 16);
    // The crayfish, half out of the water.
    p.setPen(ink(0.7, QColor(0x6A, 0x1A, 0x10)));
    p.setBrush(QColor(0xC8, 0x4A, 0x30));
    // The crayfish has to come after the pool or the water would cover it. The body runs from y =
    // 160 to 172 and the claws reach above the pool's top edge, so it seems to be climbing out.
    p.drawEllipse(QPointF(59, 166), 4.5, 6);
    for (int side : {-1, 1}) {
        p.drawEllipse(QPointF(59 + side * 6, 159), 2.2, 3.4);
        p.drawLine(QPointF(59 + side * 3, 163), QPointF(59 + side * 6, 161));
    }
}

void drawSunScene(QPainter &p)
{
    // A child runs out with open arms under a blazing sun, a red banner flying,
    // past a garden wall where sunflowers turn to the light.
    drawSun(p, QPointF(59, 42), 20);
    drawWall(p, QRectF(0, 118, kPictureWidth, 24), QColor(0xC8, 0x6A, 0x3A));
    for (const QPointF &at : {QPointF(12, 104), QPointF(34, 98), QPointF(86, 100), QPointF(106, 106)}) {
        p.setPen(ink(1.6, kLeafDark));
        // The stem runs from the flower's centre down to y = 122, a little below the wall's top at
        // 118. The petals and the dark disc come later and cover its upper end; the ground painted
        // after the loop does not reach it.
        p.drawLine(at, QPointF(at.x(), 122));
        p.setPen(ink(0.6, kLeafDark));
        p.setBrush(kLeaf);
        p.drawPath(leafPath(QPointF(at.x(), 116), 9, 3.2, 55));
        p.setPen(ink(0.6, QColor(0xC0, 0x80, 0x10)));
        p.setBrush(QColor(0xFF, 0xD0, 0x20));
        p.drawPath(starPath(at, 9, 5.5, 12));
        p.setBrush(QColor(0x6A, 0x3A, 0x14));
        p.drawEllipse(at, 4, 4);
    }
    drawGround(p, 142, QColor(0x7A, 0xB8, 0x50), 2, 0.4);
    Figure child = standing(QPointF(58, 172), 80);
    child.girth = 1.5; // a small child's round arms and legs
    child.dress = Dress::Tunic;
    child.cloth = kWhiteClothPale;
    child.legs = QColor(0xF2, 0xD0, 0xAA);
    child.shoes = QColor(0xF2, 0xD0, 0xAA);
    child.trim = QColor(0xF0, 0xB8, 0x30);
    child.hat = Hat::Wreath;
    child.hatColour = QColor(0xE8, 0xB0, 0x20);
    child.face.hair = kGoldHair;
    child.face.style = Hair::Curly;
    child.face.young = true;
    child.face.mouth = Mouth::Smile;
    child.armL = {-120, -140};
    child.armR = {125, 150};
    // The left leg swings out and back, at -18 and then -30, while the right one nearly carries
    // the weight. Together with the raised arms this makes the child run.
    child.legL = {-18, -30};
    child.legR = {16, 4};
    child.hold = [](QPainter &q, const Joints &j) {
        drawRod(q, j.handR + QPointF(1, 12), j.handR + QPointF(-2, -26), kWood, 1.8);
        QPainterPath flag;
        // The same offset from the hand as the upper end of the pole two lines before. If one is
        // changed the other must be too, or the banner comes loose from its pole.
        const QPointF top = j.handR + QPointF(-2, -26);
        flag.moveTo(top);
        flag.cubicTo(top + QPointF(10, -4), top + QPointF(18, 6), top + QPointF(30, 2));
        flag.cubicTo(top + QPointF(22, 10), top + QPointF(12, 14), top + QPointF(-1, 14));
        flag.closeSubpath();
        q.setPen(ink(0.8));
        q.setBrush(vertical(top.y(), top.y() + 14, QColor(0xE0, 0x40, 0x30), QColor(0xB0, 0x20, 0x18)));
        q.drawPath(flag);
    };
    drawFigure(p, child);
}

void drawJudgement(QPainter &p)
{
    // An angel sounds the trumpet from the clouds, its banner marked with a
    // cross; below, a man, a woman and a child rise from open tombs with their
    // arms raised to answer the call.
    drawRays(p, QPointF(59, 30), 20, 170, 18, QColor(0xFF, 0xFF, 0xFF, 110), 3, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9C, 0xB4, 0xC8));
    p.drawPath(
        mountainPath({QPointF(0, 128), QPointF(22, 110), QPointF(46, 126), QPointF(78, 104), QPointF(118, 122)}));
    p.setBrush(QColor(0x5A, 0x8A, 0xB0));
    p.drawRect(QRectF(0, 128, kPictureWidth, 48));
    // As in drawLovers(), a whole figure is painted and cut: the feet are at y = 108 and the crown
    // near 28. The clip ends at 68, inside the cloud bank that covers the edge from 53 to 74.
    Figure angel = standing(QPointF(59, 108), 80);
    angel.cloth = QColor(0x6A, 0x8A, 0xC8);
    angel.wings = QColor(0xF4, 0xF2, 0xF8);
    angel.face.hair = kGoldHair;
    angel.face.style = Hair::Curly;
    angel.face.look = 0.6;
    angel.armL = {-40, 80};
    angel.armR = {40, 100};
    p.save();
    p.setClipRect(QRectF(0, 0, kPictureWidth, 68), Qt::IntersectClip);
    const Joints j = drawFigure(p, angel);
    p.restore();
    drawBank(p, 60, 14);
    // The trumpet and its banner, over the clouds.
    const QPointF mouth = j.head + QPointF(3, 4);
    drawTrumpet(p, mouth, 50, 24);
    drawBanner(p, mouth + QPointF(22, 10), 15, 15, QColor(0xFC, 0xFC, 0xF6), true);
    const struct {
        QPointF feet;
        double h;
        // With both flags false the figure is a man. The child comes last in the list, so it is
        // painted in front of the other two.
        bool woman;
        bool child;
    } risen[] = {
        {QPointF(24, 172), 62, false, false}, {QPointF(94, 172), 60, true, false}, {QPointF(59, 176), 46, false, true}};
    for (const auto &r : risen) {
        Figure body = standing(r.feet, r.h);
        body.dress = r.woman ? Dress::Gown : Dress::Tunic;
        body.cloth = QColor(0xEE, 0xEA, 0xE0);
        body.trim = QColor();
        body.armL = {-150, -170};
        body.armR = {150, 170};
        body.face.hair = r.woman ? kGoldHair : r.child ? QColor(0xA0, 0x6A, 0x30) : kBrownHair;
        body.face.style = r.woman ? Hair::Long : Hair::Short;
        body.face.fromBehind = r.child;
        body.face.look = r.woman ? -0.3 : 0.3;
        body.face.mouth = Mouth::Open;
        drawFigure(p, body);
    }
    // The open tombs hide them from the hips down.
    for (const QRectF &tomb : {QRectF(6, 142, 36, 34), QRectF(76, 142, 36, 34), QRectF(44, 152, 30, 24)}) {
        p.setPen(ink(0.9));
        p.setBrush(vertical(tomb.top(), tomb.bottom(), QColor(0xC8, 0xC4, 0xBC), QColor(0x8A, 0x86, 0x80)));
        // Each tomb is centred on one figure: 6 + 18 = 24, 76 + 18 = 94 and 44 + 15 = 59. For the
        // man, 62 high with his feet at 172, the crown is at 110 and the tomb starts at 142, so
        // about half of him shows. The figures and tombs have to be moved together.
        p.drawRect(tomb);
        p.setBrush(QColor(0x6A, 0x66, 0x60));
        p.drawRect(QRectF(tomb.left() + 2, tomb.top(), tomb.width() - 4, 3));
    }
}

// The four living creatures of the World's corners.
void drawEagleHead(QPainter &p, QPointF c, double r)
{
    p.setPen(ink(0.7));
    p.setBrush(QColor(0x8A, 0x5A, 0x2A));
    p.drawEllipse(c, r * 0.9, r);
    p.setBrush(QColor(0xF8, 0xF4, 0xEA));
    // Angles here are in sixteenths of a degree, counted anticlockwise from the right, so this is
    // an arc from 20 to 160 degrees closed by a straight line: the white crown of the head. The
    // box is lower than the head, which ends the white about 0.54 r above the centre and leaves
    // the eye on the brown.
    p.drawChord(QRectF(c.x() - r * 0.9, c.y() - r, r * 1.8, r * 1.4), 20 * 16, 140 * 16);
    QPainterPath beak;
    beak.moveTo(c + QPointF(r * 0.5, -r * 0.2));
    beak.quadTo(c + QPointF(r * 1.5, -r * 0.2), c + QPointF(r * 1.2, r * 0.5));
    beak.lineTo(c + QPointF(r * 0.5, r * 0.25));
    beak.closeSubpath();
    p.setBrush(QColor(0xF0, 0xB8, 0x30));
    p.drawPath(beak);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(r * 0.2, -r * 0.2), r * 0.12, r * 0.12);
}

// Built from back to front in units of `r`: the horns and ears come first, so the head's ellipse
// covers their inner ends, and the muzzle and eyes go on top. The horns reach beyond the head, to
// 1.3 r at the side and 1.4 r upwards.
void drawBullHead(QPainter &p, QPointF c, double r)
{
    p.setPen(ink(0.7));
    p.setBrush(QColor(0xF0, 0xE6, 0xD0));
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(c + QPointF(side * r * 0.5, -r * 0.6));
        horn.quadTo(c + QPointF(side * r * 1.4, -r * 0.7), c + QPointF(side * r * 1.3, -r * 1.4));
        horn.quadTo(c + QPointF(side * r * 1.1, -r * 0.9), c + QPointF(side * r * 0.5, -r * 0.3));
        horn.closeSubpath();
        p.drawPath(horn);
    }
    p.setBrush(QColor(0x8A, 0x5A, 0x3A));
    p.drawEllipse(c + QPointF(-r * 0.85, -r * 0.35), r * 0.35, r * 0.2);
    p.drawEllipse(c + QPointF(r * 0.85, -r * 0.35), r * 0.35, r * 0.2);
    p.drawEllipse(c, r * 0.75, r);
    p.setBrush(QColor(0xD8, 0xB0, 0x98));
    p.drawEllipse(c + QPointF(0, r * 0.55), r * 0.55, r * 0.4);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.15), r * 0.1, r * 0.1);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.15), r * 0.1, r * 0.1);
}

void drawLionFace(QPainter &p, QPointF c, double r)
{
    p.setPen(ink(0.7, QColor(0x6A, 0x30, 0x08)));
    p.setBrush(QColor(0xB8, 0x5E, 0x18));
    // The mane is a star whose notches go in no further than 1.1 r. The face, at most 0.9 r, lies
    // wholly inside it, so a ring of mane shows all round.
    p.drawPath(starPath(c, r * 1.4, r * 1.1, 14));
    p.setBrush(QColor(0xE8, 0xB0, 0x60));
    p.drawEllipse(c, r * 0.85, r * 0.9);
    p.setBrush(QColor(0xF6, 0xDE, 0xB0));
    p.drawEllipse(c + QPointF(0, r * 0.4), r * 0.42, r * 0.32);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-r * 0.32, -r * 0.15), r * 0.1, r * 0.1);
    p.drawEllipse(c + QPointF(r * 0.32, -r * 0.15), r * 0.1, r * 0.1);
    p.setBrush(QColor(0x7A, 0x3A, 0x28));
    p.drawEllipse(c + QPointF(0, r * 0.25), r * 0.14, r * 0.1);
}

void drawCreatures(QPainter &p)
{
    Face angel;
    angel.hair = kGoldHair;
    angel.style = Hair::Curly;
    angel.young = true;
    // The order is upper left, upper right, lower left, lower right, and the heads below are
    // matched to it by index. The clouds are all painted first, 6 lower than the heads that rest
    // on them.
    const QPointF corners[] = {QPointF(14, 40), QPointF(104, 40), QPointF(14, 158), QPointF(104, 158)};
    for (const QPointF &at : corners)
        drawCloud(p, at + QPointF(0, 6), 26);
    drawHead(p, corners[0], 7, angel);
    drawEagleHead(p, corners[1], 7);
    drawBullHead(p, corners[2], 7);
    drawLionFace(p, corners[3], 7);
}

void drawWorld(QPainter &p)
{
    // A dancer turns within the laurel wreath, a wand in each hand; the four
    // living creatures watch from the corners: the whole made complete.
    const QPointF c(59, 92);
    drawGlow(p, c, 60, QColor(0xFF, 0xFF, 0xFF, 150));
    const int leaves = 32;
    for (int i = 0; i < leaves; ++i) {
        const double t = 2 * M_PI * i / leaves;
        const QPointF at = c + QPointF(38 * qCos(t), 58 * qSin(t));
        // This is the derivative of the ellipse above it, so it points along the wreath. The
        // leaf's angle is that direction plus a quarter turn: at i = 0, on the right, the tangent
        // points straight down, 90 degrees, and the leaf gets 180. Both radii, 38 and 58, must
        // match those of `at`.
        const QPointF tangent(-38 * qSin(t), 58 * qCos(t));
        const double angle = qRadiansToDegrees(qAtan2(tangent.y(), tangent.x())) + 90;
        p.setPen(ink(0.6, kLeafDark));
        // The two greens alternate. As the number of leaves is even, the last one, i = 31, also
        // differs from the first.
        p.setBrush(i % 2 ? kLeaf : kLeaf.lighter(120));
        p.drawPath(leafPath(at, 11, 3.6, angle));
    }
    for (double y : {c.y() - 58, c.y() + 58}) {
        p.setPen(ink(0.8, QColor(0x7A, 0x10, 0x10)));
        p.setBrush(QColor(0xD0, 0x28, 0x28));
        QPainterPath bow;
        bow.addEllipse(QPointF(59 - 5, y), 5, 3);
        bow.addEllipse(QPointF(59 + 5, y), 5, 3);
        bow.setFillRule(Qt::WindingFill);
        // The loops span x from 49 to 59 and from 59 to 69, so they touch at the middle. The knot
        // is painted over that meeting point. The two bows sit at the top and bottom of the
        // wreath, at y = 34 and 150.
        p.drawPath(bow.simplified());
        p.drawEllipse(QPointF(59, y), 2.2, 2.2);
    }
    Figure dancer = standing(QPointF(62, 140), 88);
    dancer.dress = Dress::Tunic;
    dancer.cloth = kPurple;
    dancer.sleeve = dancer.face.skin;
    dancer.trim = kGold;
    dancer.legs = dancer.face.skin;
    dancer.shoes = dancer.face.skin;
    // She stands on her right leg; the other bends at the knee and crosses
    // behind it, the foot at the standing calf.
    dancer.legR = {-4, 0};
    // The thigh points down and slightly left while the shin turns back to the right at 52, which
    // carries the foot across to the standing leg.
    dancer.legL = {-20, 52};
    dancer.lean = -4;
    dancer.face.hair = kDarkHair;
    dancer.face.style = Hair::Long;
    dancer.face.look = -0.4;
    dancer.face.young = true;
    dancer.face.mouth = Mouth::Smile;
    dancer.armL = {-75, -40};
    dancer.armR = {70, 20};
    dancer.hold = [](QPainter &q, const Joints &j) {
        for (const QPointF &hand : {j.handL, j.handR})
            drawRod(q, hand + QPointF(0, 10), hand + QPointF(0, -12), kGold, 1.8);
    };
    drawFigure(p, dancer);
    // The creatures go on last here, so their clouds lie over the wreath and the glow wherever
    // they meet.
    drawCreatures(p);
}

// In the order of the numbers on the cards.
const std::array<MajorScene, kMajorCount> kScenes{{
    {drawFool, QColor(0x8C, 0xC4, 0xEC), QColor(0xFF, 0xF6, 0xD8)},
    {drawMagician, QColor(0xF4, 0xCC, 0x48), QColor(0xFC, 0xF0, 0xC8)},
    {drawHighPriestess, QColor(0x16, 0x24, 0x50), QColor(0x5A, 0x78, 0xA8)},
    {drawEmpress, QColor(0xA8, 0xD4, 0x8C), QColor(0xF6, 0xF2, 0xCC)},
    {drawEmperor, QColor(0xE0, 0x64, 0x28), QColor(0xF8, 0xC8, 0x80)},
    {drawHierophant, QColor(0x7A, 0x22, 0x24), QColor(0xE0, 0xB0, 0x70)},
    {drawLovers, QColor(0xF8, 0xD0, 0x88), QColor(0x90, 0xC6, 0xEA)},
    {drawChariot, QColor(0x22, 0x30, 0x6A), QColor(0x90, 0xA8, 0xD8)},
    {drawStrength, QColor(0xF6, 0xDA, 0x80), QColor(0xFC, 0xEC, 0xC0)},
    {drawHermit, QColor(0x14, 0x1E, 0x3C), QColor(0x4A, 0x5A, 0x84)},
    {drawWheel, QColor(0x4A, 0x88, 0xC8), QColor(0xD0, 0xE6, 0xF6)},
    {drawJustice, QColor(0x6A, 0x1C, 0x28), QColor(0xD8, 0xB4, 0x6A)},
    {drawHangedMan, QColor(0x8A, 0xB4, 0xD8), QColor(0xDC, 0xEA, 0xF2)},
    {drawDeath, QColor(0x3C, 0x30, 0x52), QColor(0xD8, 0x9A, 0x78)},
    {drawTemperance, QColor(0xB8, 0xDA, 0xF0), QColor(0xF6, 0xEE, 0xD6)},
    {drawDevil, QColor(0x16, 0x08, 0x08), QColor(0x6A, 0x18, 0x12)},
    {drawTower, QColor(0x10, 0x10, 0x1A), QColor(0x50, 0x3C, 0x5E)},
    {drawStar, QColor(0x0A, 0x12, 0x34), QColor(0x34, 0x54, 0x94)},
    {drawMoon, QColor(0x0E, 0x18, 0x40), QColor(0x3A, 0x52, 0x90)},
    {drawSunScene, QColor(0x7C, 0xC8, 0xF4), QColor(0xFF, 0xF2, 0xB4)},
    {drawJudgement, QColor(0x78, 0xAC, 0xDC), QColor(0xF4, 0xE6, 0xC6)},
    {drawWorld, QColor(0x6A, 0x48, 0x9A), QColor(0xC4, 0xB0, 0xE4)},
}};

} // namespace

// Gives the scene for a card number, counted from 0 for drawFool to 21 for drawWorld. The result
// refers to the constant table itself, so it stays valid while the program runs and nothing has to
// be freed.
const MajorScene &majorScene(int number)
{
    // std::array's operator[] does not check its index, so callers must keep `number` between 0
    // and kMajorCount - 1.
    return kScenes[number];
}

} // namespace hexaloom::cards::art
