/*
 * Paints the eleven-by-none plain scenes of one suit, ten pictures in all, each by its own
 * function that works straight on the painter it is given. A scene is built from back to front, so
 * the order of the calls decides what covers what. People start as plain Figure values from person
 * or riding; the scene sets clothes, face and limb angles, and drawFigure then paints them. Held
 * things go into the figure's hold callback, which gets the joints and so can place a wand by the
 * hands. Pen and brush are neither saved nor restored, so a scene sets both before painting a path
 * of its own. The table at the end is how the functions leave this unnamed namespace.
 */
#include "CardFigures.h"
#include "CardMinors.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <QPainter>

namespace hexaloom::cards::art {

namespace {

// The Ace and the numbered cards of Wands: will, work and fire, on warm open land.

void wandsAce(QPainter &p)
{
    drawCastle(p, QPointF(96, 132), 26, QColor(0xE0, 0xC8, 0xA0));
    drawGround(p, 134, QColor(0xA8, 0xB8, 0x6A), 3, 0.5);
    drawRiver(p, {150, {40, 144}, {70, 156}, 150}, {158, {40, 150}, {70, 162}, 156});
    drawGlow(p, QPointF(59, 80), 60, QColor(0xFF, 0xF4, 0xD0, 230));
    drawRays(p, QPointF(59, 80), 36, 58, 24, QColor(0xE0, 0x80, 0x30, 120), 1.6, 7.5);
    // The grip lies 30 units down the wand from its middle. Turning (0, 30) by the wand's own 8
    // degrees gives about (-4.2, 29.7), so the hand lands near (54.8, 115.7). The 8 here and the 8
    // passed to drawWand must change together, or the hand slips off the shaft.
    const QPointF hand = QPointF(59, 86) + QTransform().rotate(8).map(QPointF(0, 30));
    // The arm goes under the wand and the fingers over it, which makes the hand close round the
    // shaft. Both calls need the same point, side and hold to meet.
    aceArm(p, hand, -1, AceHold::Grip);
    drawWand(p, QPointF(59, 86), 146, 8);
    aceFingers(p, hand, -1, AceHold::Grip);
    p.setPen(ink(0.6, kLeafDark));
    p.setBrush(kLeaf.lighter(115));
    // Each leaf takes its turn from its own x, so the scatter looks uneven but is the same on
    // every run: x 30 gives 210, which wraps to 30 degrees, and x 90 gives 630, which wraps to 90.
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
    // Both props are placed from the joints, so a change to the arm angles above carries the wand
    // and the globe along.
    lord.hold = [](QPainter &q, const Joints &j) {
        wandFrom(q, j.handL + QPointF(0, 40), 116);
        drawGlobe(q, j.handR + QPointF(2, -6), 7);
    };
    drawFigure(p, lord);
    // The wall comes after the figure because it has to hide his lower part: its body starts at y
    // 140, while his feet are at 170.
    p.setPen(ink(0.9));
    p.setBrush(vertical(130, 176, QColor(0xD8, 0xC8, 0xA8), QColor(0xA8, 0x98, 0x78)));
    QPainterPath wall;
    wall.addRect(QRectF(-2, 140, kPictureWidth + 4, 40));
    // Each battlement is 11 wide in a step of 20, which leaves gaps of 9. It runs from y 132 to
    // 142 and so overlaps the wall body by 2, enough for the shapes to join.
    for (double x = 0; x < kPictureWidth; x += 20)
        wall.addRect(QRectF(x, 132, 11, 10));
    // Under the default odd-even rule the overlapping strips would count as holes. With the
    // winding rule they are filled, and simplified() then merges everything into one outline, so
    // no pen line crosses the foot of a battlement.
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
    // The cliff is painted over the water and the ships, and the wands and the watcher over the
    // cliff; moving it later would bury them.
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
    // Only the x comes from the hand. The foot of the wand stays at y 164, so raising or lowering
    // the arm does not lift the wand off the ground.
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
        // One flower goes just above each raised hand, 4 units up from the joint.
        f.hold = [](QPainter &q, const Joints &j) {
            drawFlower(q, j.handL + QPointF(0, -4), 3, QColor(0xF8, 0xE0, 0x60));
            drawFlower(q, j.handR + QPointF(0, -4), 3, QColor(0xF0, 0x80, 0x90));
        };
        drawFigure(p, f);
    }
    // These positions serve both the wands and the garland below, so moving a wand moves the
    // garland's ends with it. They must stay in order from left to right.
    const double xs[] = {10, 32, 86, 108};
    for (const double x : xs)
        wandFrom(p, QPointF(x, 172), 110);
    // The garland, swinging from wand to wand.
    p.setBrush(Qt::NoBrush);
    // Four wands make three swings, and i + 1 stays inside the array because i stops at 2.
    for (int i = 0; i < 3; ++i) {
        const QPointF a(xs[i], 40), b(xs[i + 1], 40);
        QPainterPath swing;
        swing.moveTo(a);
        // A quadratic curve reaches only halfway to its control point: with the ends at y 40 and
        // the control at 60, the swing hangs down to 50.
        swing.quadTo((a + b) / 2 + QPointF(0, 20), b);
        // The same curve is stroked twice, 4 wide in the dark green and then 2.4 wide in the
        // lighter one, which leaves a dark edge of 0.8 on either side.
        p.setPen(QPen(kLeafDark, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swing);
        p.setPen(QPen(kLeaf, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swing);
        // The steps are 0.15, 0.38, 0.61 and 0.84, so each swing carries four flowers and none
        // sits on a wand. The limit also keeps t within the 0 to 1 that pointAtPercent accepts.
        for (double t = 0.15; t < 0.9; t += 0.23)
            drawFlower(p, swing.pointAtPercent(t), 2.6, i == 1 ? QColor(0xF0, 0x80, 0x90) : QColor(0xF8, 0xE0, 0x60));
    }
}

void wandsFive(QPainter &p)
{
    // Five young men spar with their wands: a contest more than a fight.
    drawGround(p, 128, QColor(0xC8, 0xB0, 0x70), 3, 0.5);
    // One row holds all that differs between the players. Their order is also the painting order,
    // so a later row covers an earlier one where they overlap.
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
        // The sign of the look changes at x 59, the middle of the scene: the players at 16 and 40
        // get 0.6, those at 62, 84 and 104 get -0.6.
        f.face.look = pl.feet.x() < 59 ? 0.6 : -0.6;
        f.armL = pl.armL;
        f.armR = pl.armR;
        f.legL = {-18, -4};
        f.legR = {18, 4};
        const double angle = pl.angle;
        // The wand is placed at the midpoint of the two hands, but its angle comes from the table
        // and not from the arms. Changing a player's arms may call for a new angle. The callback
        // keeps its own copy of that angle.
        f.hold = [angle](QPainter &q, const Joints &j) { wand(q, (j.handL + j.handR) / 2, 62, angle); };
        drawFigure(p, f);
    }
}

void wandsSix(QPainter &p)
{
    // Crowned with laurel, the winner rides home among the raised wands of his followers.
    drawGround(p, 150, QColor(0xB8, 0xB0, 0x78), 2, 0.5);
    // The followers are shown by their wands alone, painted before the horse so that they stand
    // behind it. Their lean grows towards the edges, from -2 to -6 on the left and from 3 to 6 on
    // the right.
    for (const auto &[x, lean] : {std::pair{8.0, -6.0}, std::pair{20.0, -2.0}, std::pair{96.0, 3.0},
                                  std::pair{108.0, 6.0}, std::pair{32.0, -4.0}}) {
        wandFrom(p, QPointF(x, 186), 120, lean);
    }
    BeastPose horse = beastAt(QPointF(56, 176), 54, false, Gait::Walk, QColor(0xF4, 0xF2, 0xEC));
    horse.cloth = QColor(0x3A, 0x6A, 0x3A);
    // Painting the horse also yields the saddle point, and the rider is built on it. The horse
    // therefore has to come first, both for the position and to lie beneath him.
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
        // The ring is centred 62 above the hand with a radius of 6, so it spans 56 to 68 above it
        // and follows the arm.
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
    // With ends at 146 and the control point at 110, the crest comes to y 128 at x 59. The
    // defender's feet at 136 are just below that line, so he stands on the hill and not above it.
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
    // The wands start at y 200, below the hill's lower edge of 176, and come after the defender so
    // that they cross in front. Those left of 59 lean by 14 and the others by -14, towards the
    // middle.
    for (int i = 0; i < 6; ++i)
        wandFrom(p, QPointF(xs[i], 200), 70, (xs[i] < 59 ? 14 : -14));
}

void wandsEight(QPainter &p)
{
    // Eight wands in swift flight over open country: news on its way.
    drawGround(p, 132, QColor(0x8A, 0xB0, 0x5A), 4, 1.4);
    drawRiver(p, {160, {40, 150}, {70, 166}, 152}, {166, {40, 156}, {70, 172}, 158});
    drawHouse(p, QPointF(94, 140), 16, QColor(0xF0, 0xE4, 0xC8), kRed);
    // A unit step along the flight: up, turned by 58 degrees, is about (0.85, -0.53). The last
    // argument of the wand call below is the same 58 and must follow any change here.
    const QPointF along = QTransform().rotate(58).map(QPointF(0, -1));
    // A quarter turn of the flight direction, about (0.53, 0.85), used to space the wands side by
    // side.
    const QPointF across(-along.y(), along.x());
    // Neighbours lie 12.5 apart across the flight, and even ones are set back by 7 while odd ones
    // go ahead by 7. The first is centred near (28, 34) and the last near (86, 100).
    for (int i = 0; i < 8; ++i)
        wand(p, QPointF(34, 30) + across * (i * 12.5) + along * (i % 2 ? 7 : -7), 58, 58);
}

void wandsNine(QPainter &p)
{
    // Wounded but watchful, he leans on his wand before the eight he has planted behind him.
    drawGround(p, 150, QColor(0xB8, 0xA8, 0x70), 2, 0.3);
    // With a step of 14.6 the feet run from x 8 to 110.2, so the row spans the picture. These
    // eight and the one in the guard's hand make nine.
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
    // The foot is fixed at y 176, close to his own feet at 174, and only the x follows the hand.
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
    // The whole bundle is painted from inside the callback, as it fans out from a grip just below
    // the midpoint of the hands.
    bearer.hold = [](QPainter &q, const Joints &j) {
        const QPointF grip = (j.handL + j.handR) / 2 + QPointF(0, 6);
        for (int k = 0; k < 10; ++k) {
            // Ten steps of 12 degrees fan the wands from -58 to 50.
            const double angle = -58 + k * 12.0;
            // Each middle is pushed 30 units out from the grip along the wand's own direction.
            // Half of the 76 is 38, so a wand reaches 8 behind the grip and 68 beyond it, and all
            // ten cross at the hands.
            drawWand(q, grip + QTransform().rotate(angle).map(QPointF(0, -30)), 76, angle, 0.45);
        }
    };
    drawFigure(p, bearer);
}

} // namespace

// The entries go by position, ace first and ten last. All the functions have the same signature,
// so the compiler would accept two swapped names and the cards would show each other's pictures.
const SuitScenes kWandsScenes{wandsAce, wandsTwo,   wandsThree, wandsFour, wandsFive,
                              wandsSix, wandsSeven, wandsEight, wandsNine, wandsTen};

} // namespace hexaloom::cards::art
