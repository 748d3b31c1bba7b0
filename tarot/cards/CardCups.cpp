/*
 * Paints the pictures for the Ace to the Ten of Cups, one function to a card, and gathers them in
 * the table at the end, through which other code reaches them. Each scene works from back to
 * front: sky or water, land and buildings, people, then whatever stands before them. People are
 * described in a Figure and painted by drawFigure, with held cups drawn in a callback that is told
 * where the hands are. Scenes share no state besides the painter, whose pen and brush each one
 * sets as it goes.
 */
#include "CardFigures.h"
#include "CardMinors.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <QPainter>
#include <QtMath>

namespace hexaloom::cards::art {

namespace {

// The Ace and the numbered cards of Cups: feeling, love and the water of the heart.

void cupsAce(QPainter &p)
{
    drawGlow(p, QPointF(59, 80), 60, QColor(0xFF, 0xFF, 0xF0, 220));
    drawWater(p, 128, kSea);
    // Three lily pads, of which the first two get a flower 4 pixels above their centre; the third
    // stays bare. Moving a pad means moving its flower too.
    for (const QPointF &at : {QPointF(22, 150), QPointF(96, 160), QPointF(70, 170)}) {
        p.setPen(ink(0.7, kLeafDark));
        p.setBrush(kLeaf);
        p.drawEllipse(at, 11, 3.6);
    }
    drawFlower(p, QPointF(22, 146), 4.6, QColor(0xF4, 0xA8, 0xC0));
    drawFlower(p, QPointF(96, 156), 4.2, QColor(0xF4, 0xA8, 0xC0));
    // Five streams run over the brim into the pool.
    p.setBrush(Qt::NoBrush);
    // The streams start 6 pixels apart at y 62 and spread to 22 apart at y 132, a little below the
    // water line. For i = 2 one runs from x 71 to x 103, and for i = 0 it falls straight down. The
    // first handle is level with the start, which makes the outer streams curve over the brim
    // before dropping.
    for (int i = -2; i <= 2; ++i) {
        QPainterPath stream;
        stream.moveTo(59 + i * 6, 62);
        stream.cubicTo(59 + i * 14, 62, 59 + i * 20, 90, 59 + i * 22, 132);
        p.setPen(QPen(QColor(0x8C, 0xC4, 0xF0), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stream);
    }
    // Arm, cup and fingers must keep this order, so that the cup lies in front of the palm and
    // behind the fingers. The two hand calls need the same point, side and hold, or the parts
    // would not meet.
    aceArm(p, QPointF(59, 133), -1, AceHold::Palm);
    cup(p, QPointF(59, 96), 72);
    aceFingers(p, QPointF(59, 133), -1, AceHold::Palm);
    drawBird(p, QPointF(59, 36), 9, QColor(0xFC, 0xFC, 0xFC));
}

void cupsTwo(QPainter &p)
{
    drawGround(p, 144, kGrass, 2, 0.5);
    drawHouse(p, QPointF(59, 138), 18, QColor(0xE8, 0xDC, 0xC0), kRed);
    // A winged heart over the two who pledge their cups to each other.
    for (int side : {-1, 1}) {
        // The wings come before the heart, which covers their inner ends at 4 to 6 pixels from the
        // middle; side mirrors the right wing to make the left.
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
    // The mirror image of the man's right arm, so the two cups are held out towards each other in
    // the space between the figures.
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
    // The order of the entries is also the painting order. The dancer with her back to us comes
    // last and stands 4 pixels lower, so she is nearest and overlaps the others.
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
        // Only the first dancer takes this branch: the second stands at x 90, and the third, at
        // 59, is seen from behind. The first therefore lifts her left arm and the others their
        // right, and the callback uses the same flag to put the cup in the raised hand.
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
    // The legs mirror each other, each going out to its own side and folding back across, which
    // gives the cross-legged seat. The arms below are crossed over the chest in the same way, with
    // smaller first angles.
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
    // The control point at y 112 is not on the curve. The arch peaks halfway, at a quarter of 134
    // twice plus half of 112, which is 123, just one pixel under the deck at 122. A higher control
    // point would break through the roadway.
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
    // The wine is painted before its cup, 12 pixels to the left, where the cup's mouth points once
    // it is tipped by -100 degrees. The cup then covers the near end of the puddle.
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
        // The flowers go on after the cup and 7 pixels above it, so that they hide the rim and
        // seem to grow from inside.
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
    // The rectangle begins 2 pixels outside the picture and ends 2 beyond the other side, so the
    // outline shows along the top but not as a vertical line at either edge.
    p.drawRect(QRectF(-2, 150, kPictureWidth + 4, 30));
    // A spacing of 22.5 from x 14 gives 14, 36.5, 59, 81.5 and 104, which centres the five cups on
    // the same middle line, 59, that other scenes use.
    for (int i = 0; i < 5; ++i) {
        const QPointF at(14 + i * 22.5, 160);
        cup(p, at, 18);
        flowersIn(p, at + QPointF(0, -8), 14);
    }
}

// Paints the small emblem for one of the seven cups, centred around c. Numbers 0 to 5 have their
// own case and 6 uses the default, as would any other value. The open shapes turn the brush off,
// so the ring stays hollow and the snake is a mere line.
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
    // Four places above and three below. The index also chooses the emblem, so swapping two
    // entries swaps which vision appears where.
    const QPointF places[] = {QPointF(20, 62),  QPointF(46, 54), QPointF(72, 54), QPointF(98, 62),
                              QPointF(33, 102), QPointF(59, 98), QPointF(85, 102)};
    // Everything hangs on the cup's place: the cloud 12 pixels lower and painted first, the vision
    // 15 higher and painted last. For the first place, (20, 62), that means y 74 and y 47.
    for (int i = 0; i < 7; ++i) {
        drawCloud(p, places[i] + QPointF(0, 12), 26);
        cup(p, places[i], 20);
        drawVision(p, i, places[i] + QPointF(0, -15));
    }
    // His feet are set at y 200, while the scenes' other standing people have theirs at 174 or
    // above. This brings him close to the viewer and leaves his head, at roughly 200 - 92 = 108,
    // just below the lower row of cups.
    Figure dreamer = person(QPointF(59, 200), 92, Dress::Robe, QColor(0x2A, 0x2A, 0x3A));
    dreamer.face.fromBehind = true;
    dreamer.face.hair = QColor(0x1A, 0x16, 0x14);
    dreamer.armR = {130, 150};
    // The hands take the colour of the robe, so the dreamer with his raised arm reads as a single
    // dark shape.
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
    // The path narrows from 24 pixels wide at the bottom, x 20 to 44, to about 4 at its far end,
    // which gives the depth. It is painted over the mountains and under the walker.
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
    // The lower row stands at 12, 29, 46, 63 and 80, and the upper cups sit over the spaces
    // between. An even row would have one at about 54; leaving it out makes the gap.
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
        // The nine cups span 156 degrees in eight steps of 19.5, starting at 192. With y growing
        // downwards this runs over the top: the first is at about (12, 94), the fifth at (59, 54)
        // and the last at (106, 94).
        const double a = qDegreesToRadians(192.0 + i * 156.0 / 8);
        cup(p, QPointF(59 + 48 * qCos(a), 104 + 50 * qSin(a)), 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xA8, 0x78));
    p.drawRect(QRectF(0, 150, kPictureWidth, 26));
    p.setPen(ink(0.9));
    p.setBrush(vertical(130, 150, kWoodLight, kWood));
    // The bench comes before the host so that he sits in front of it; both are centred on x 59.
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
    drawRiver(p, {150, {40, 140}, {60, 152}, 144}, {158, {40, 148}, {60, 158}, 150});
    drawRainbow(p, QPointF(59, 100), 52, 10);
    for (int i = 0; i < 10; ++i) {
        // The radius of 47 lies midway between 42 and 52, the rainbow's outer size less its width
        // and the outer size itself, and the centre is the same, so the cups sit on the band.
        // Starting and stopping 8 degrees short of level keeps the end cups up from its feet.
        // Changing the rainbow means changing these numbers.
        const double a = qDegreesToRadians(180.0 + 8 + i * 164.0 / 9);
        cup(p, QPointF(59 + 47 * qCos(a), 100 + 47 * qSin(a)), 14);
    }
    Figure man = person(QPointF(36, 172), 74, Dress::Tunic, kBlue);
    man.legs = kRed;
    man.face.hair = kBrownHair;
    // The man lifts his left arm and the woman her right, the outer ones as they stand, while
    // their inner arms reach for each other.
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
    // Each entry gives a child's position, height and hair. The tunic colour depends on the
    // position instead: 86 is below 90 and gives yellow, 102 gives green, so moving a child across
    // 90 also changes the clothes.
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

} // namespace

// The entries run from the Ace to the Ten. Rank counts differently, with Two as 0 and Ace as 9, so
// a rank's numeric value is not its position in this list.
const SuitScenes kCupsScenes{cupsAce, cupsTwo,   cupsThree, cupsFour, cupsFive,
                             cupsSix, cupsSeven, cupsEight, cupsNine, cupsTen};

} // namespace hexaloom::cards::art
