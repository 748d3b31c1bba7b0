/*
 * Paints the ten scenes of Pentacles, each in a plain function that builds the picture from back
 * to front, so the order of calls is the depth of the scene. People are Figure values whose pose
 * and clothes are set field by field before drawFigure; what they carry is drawn in hold, from the
 * joints of the finished pose. A scene's coins may be drawn directly, in hold, or from the joints
 * that drawFigure returns, and together they must add up to the card's number. The table at the
 * end gives the painters to drawSuitScene.
 */
#include "CardFigures.h"
#include "CardMinors.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <QPainter>
#include <QtMath>

namespace hexaloom::cards::art {

namespace {

// The Ace and the numbered cards of Pentacles: work, money, the body and the garden.

void pentaclesAce(QPainter &p)
{
    p.setPen(ink(0.8, QColor(0x70, 0x80, 0x90)));
    p.setBrush(vertical(100, 140, QColor(0xE8, 0xEC, 0xF4), QColor(0xA8, 0xB4, 0xC8)));
    p.drawPath(
        mountainPath({QPointF(0, 124), QPointF(34, 104), QPointF(62, 120), QPointF(92, 100), QPointF(118, 118)}));
    drawGround(p, 126, kMeadow, 2, 0.4);
    // The way is 8 wide at the hedge (x 52 to 60) and 26 wide at the bottom (46 to 72), which
    // makes it seem to come towards the viewer.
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
    // The arc is the upper half of an ellipse centred on (59, 128) with radii 17 and 20. Its feet
    // at x 42 and 76 meet the inner ends of the two hedges, so the three have to move together.
    p.drawArc(QRectF(42, 108, 34, 40), 0, 180 * 16);
    for (int i = 0; i < 7; ++i) {
        // Since y grows downwards, angles from 180 to 360 degrees run over the top of that same
        // ellipse: i = 0 gives (42, 128), i = 3 the crown at (59, 108) and i = 6 gives (76, 128).
        const double a = qDegreesToRadians(180.0 + i * 30.0);
        drawRose(p, QPointF(59 + 17 * qCos(a), 128 + 20 * qSin(a)), 2.8, kRed);
    }
    for (const double x : {14.0, 30.0, 88.0, 104.0})
        drawFlower(p, QPointF(x, 164), 4.2, QColor(0xFC, 0xFC, 0xF4));
    drawGlow(p, QPointF(59, 60), 50, QColor(0xFF, 0xFF, 0xE0, 230));
    drawRays(p, QPointF(59, 60), 32, 46, 24, QColor(0xD8, 0xA6, 0x38, 140), 1.4, 7.5);
    // The coin has to come between these two calls, so that it rests on the palm while the thumb
    // and fingertips close over its rim. Both calls need the same hand point, side and hold, or
    // the fingers part from the arm.
    aceArm(p, QPointF(59, 91), 1, AceHold::Palm);
    coin(p, QPointF(59, 60), 58);
    aceFingers(p, QPointF(59, 91), 1, AceHold::Palm);
}

void pentaclesTwo(QPainter &p)
{
    // Dancing on the shore, he keeps two coins in the air in one endless loop
    // while the ships ride the high waves behind him.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(96, 150, QColor(0x5A, 0x96, 0xD0), QColor(0x2A, 0x5A, 0xA0)));
    p.drawRect(QRectF(0, 104, kPictureWidth, 50));
    // The crest is a sine sampled every 10 units, swinging between about y 96 and 116; i = 2 gives
    // roughly 96. The last sample, at x 120, is followed by the lower corners at y 130, which
    // close the shape into a solid band.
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
    // person() has already given the legs a darker shade of the tunic, so a scene that wants other
    // hose overrides it here, after the call.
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
    // The coins hang from the hands, so a change to the arms moves both of them and the loop. The
    // loop's size is half the gap between the coins plus 12, half a coin's height, and it is drawn
    // first so that the coins lie over it.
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
    // The bench top is at y 146, the same height as the mason's feet below; raise or lower one and
    // the other must follow.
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
        // The handle ends at (4, -9) from the hand, and the head spans y -13 to -9 there, so it
        // sits right on the handle's end.
        q.drawLine(j.handR, j.handR + QPointF(4, -9));
        q.setPen(ink(0.6));
        q.setBrush(kSteel);
        q.drawRect(QRectF(j.handR.x() + 1, j.handR.y() - 13, 7, 4));
    };
    drawFigure(p, mason);
    // The two visitors stand on the floor at y 174 and are drawn after the mason, which puts them
    // nearer the viewer. Their negative look turns them towards him, as his positive one turns him
    // to them.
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
    // This is the first of the four coins, set midway between the hands so that it stays in his
    // clasp if the arms are changed.
    miser.hold = [](QPainter &q, const Joints &j) { coin(q, (j.handL + j.handR) / 2 + QPointF(0, 2), 24); };
    // The other three coins need the head and feet as they are finally posed, so they wait for the
    // joints that drawFigure returns. Being drawn afterwards, they also lie over the crown and the
    // shoes.
    const Joints j = drawFigure(p, miser);
    coin(p, j.head + QPointF(0, -22), 16);
    coin(p, j.footL + QPointF(-4, 6), 18);
    coin(p, j.footR + QPointF(4, 6), 18);
}

// The sky fills the whole picture and so has to come first. After it come the church, the snow,
// the light on the snow, the people and last the falling flakes.
void pentaclesFive(QPainter &p)
{
    // Two in need pass through the snow under a lit church window; the church
    // door stands open behind them.
    nightSky(p, QColor(0x2A, 0x34, 0x4A), QColor(0x6A, 0x74, 0x8A));
    p.setPen(ink(0.9));
    p.setBrush(vertical(0, 176, QColor(0x8A, 0x84, 0x7C), QColor(0x5A, 0x54, 0x4C)));
    p.drawRect(QRectF(56, -4, 70, 150));
    // The door's foot is at 106 + 40 = 146, which is also the foot of the wall and the height
    // given to the snow's hillPath. All three share that line.
    const QRectF door(90, 106, 22, 40);
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.drawPath(archPath(door));
    QPainterPath leaf; // swung inwards on its hinge
    // The open door shows only 7 of the doorway's 22 units, and its free edge is shorter than the
    // hinged one (y 120 to 144 against 116 to 146), which makes it recede.
    leaf.moveTo(door.left(), door.top() + 10);
    leaf.lineTo(door.left() + 7, door.top() + 14);
    leaf.lineTo(door.left() + 7, door.bottom() - 2);
    leaf.lineTo(door.left(), door.bottom());
    leaf.closeSubpath();
    p.setBrush(kWood);
    p.drawPath(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x80, 110));
    // The light is shaped here from the door's corners but painted only after the snow, which
    // would otherwise cover it. It widens from 22 at the sill to 46 at y 176.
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
    // The glow goes on before the coins, so that it brightens the glass without veiling them.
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
        // Each hand gets its own crutch, from 6 above the hand to 30 below it.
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
    // The remainders scatter the flakes without a random source, so the card looks the same at
    // every repaint. Flake 4 falls at x = 148 mod 118 = 30 and y = 212 mod 150 + 6 = 68.
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF(std::fmod(i * 37.0, 118), std::fmod(i * 53.0, 150) + 6), 1.2, 1.2);
}

void pentaclesSix(QPainter &p)
{
    // A merchant weighs out coins with his scales and gives to two who kneel.
    drawGround(p, 140, kMeadow, 2, 1.0);
    // Two rows of three: i = 4 is in row 1, column 1, at (59, 48). These six make up the card's
    // number; the small gold dots under the giver's hand are plain ellipses, so they don't read as
    // more symbols.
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
        // Neither standing() nor seated() fits a kneeling pose, so size, hips, limbs and trim are
        // all set by hand. The pair are mirror images: the left one's legL {-5, -90} becomes the
        // right one's legR {5, 90}, and each looks inwards because the sign of look is opposite to
        // side.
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
    // The default odd-even rule would leave holes where the ellipses overlap. With the winding
    // rule set first, simplified() merges them into one outline, and no lines run through the
    // leaves.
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
        // The top of the hoe follows the hands, but its lower end keeps to y 168, near the
        // farmer's feet at 166. A new arm pose therefore changes the length of the shaft and
        // leaves the blade on the ground.
        const QPointF top = (j.handL + j.handR) / 2 + QPointF(0, -4);
        q.setPen(QPen(kWoodDark, 2.2, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(top, QPointF(top.x() + 14, 168));
        q.setPen(ink(0.7));
        q.setBrush(kSteel);
        q.drawRect(QRectF(top.x() + 10, 164, 12, 5));
    };
    drawFigure(p, farmer);
    // The seventh coin, already picked, lies at his feet; the other six are on the bush.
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
    // Six finished coins run down the post from y 40 to 145, with 4 units between one and the
    // next. The one on the bench and the one by the post's foot bring the count to eight.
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
    // At height 17 the coin reaches 8.5 below its centre, to y 128.5, and so rests on the bench
    // top at 128. The worker is drawn after it, so his hands and hammer pass in front.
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
    // Five coins on the left vine and four on the right make nine. They are drawn after the
    // leaves, which would otherwise hide parts of them.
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
        // Bird and red mark are both placed from the left hand, so they move together with the
        // arm. The mark comes second, to lie on top of the bird.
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
    // This paints a view into the archway: sky, then the castle, then a meadow with the same left
    // and right edges as the opening, 24 to 94, so that no grass spills over the stone.
    p.drawPath(archPath(QRectF(24, 38, 70, 140)));
    drawCastle(p, QPointF(59, 118), 20, QColor(0xD8, 0xCC, 0xB8));
    p.setBrush(kMeadow);
    p.drawRect(QRectF(24, 118, 70, 58));
    // Four coins on each pillar, at y 70, 96, 122 and 148, and two above the arch make ten. The
    // columns at x 12 and 106 and the upper pair at 42 and 76 are all even about the middle, x 59.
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
    // Her left arm reaches towards the husband as his right one reaches towards her, and their
    // looks of 0.4 and -0.4 meet. Moving either figure breaks the pairing.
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

} // namespace

// The order is the lookup: drawSuitScene takes index count - 1, so the Ace stays first and the Ten
// last. A namespace-scope const is private to its file by default; the extern declaration in
// CardMinors.h is what lets other files link to this one.
const SuitScenes kPentaclesScenes{pentaclesAce, pentaclesTwo,   pentaclesThree, pentaclesFour, pentaclesFive,
                                  pentaclesSix, pentaclesSeven, pentaclesEight, pentaclesNine, pentaclesTen};

} // namespace hexaloom::cards::art
