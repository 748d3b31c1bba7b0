#include "CardFigures.h"
#include "CardMinors.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <algorithm>
#include <QPainter>

namespace hexaloom::cards::art {

namespace {

// The Ace and the numbered cards of Swords: thought, strife and the wind.

void swordsAce(QPainter &p)
{
    p.setPen(ink(0.8, QColor(0x5A, 0x64, 0x74)));
    p.setBrush(vertical(120, 176, QColor(0x9A, 0xA4, 0xB4), QColor(0x5A, 0x64, 0x74)));
    p.drawPath(
        mountainPath({QPointF(0, 150), QPointF(24, 128), QPointF(50, 148), QPointF(84, 122), QPointF(118, 146)}));
    drawCloud(p, QPointF(22, 160), 40);
    drawCloud(p, QPointF(96, 166), 40);
    drawGlow(p, QPointF(59, 70), 50, QColor(0xFF, 0xFF, 0xF4, 230));
    aceArm(p, QPointF(59, 140), 1, AceHold::Grip);
    drawSword(p, QPointF(59, 100), 136);
    aceFingers(p, QPointF(59, 140), 1, AceHold::Grip);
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
        // Crossed at the heart and opened wide, so the blades rise clear of her head.
        swordHeld(q, j.handR, 66, 60);
        swordHeld(q, j.handL, 66, -60);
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

// A sword laid level along `y`, its hilt at `hiltX` and its point `length`
// away towards `side` (1 to the right): the guard kept short, so that swords
// hung ten pixels apart stay clear of each other.
void levelSword(QPainter &p, double y, double hiltX, double length, int side)
{
    const double tip = hiltX + side * length;
    const double guard = hiltX + side * 9;
    QPainterPath blade;
    blade.moveTo(guard, y - 1.9);
    blade.lineTo(tip - side * 6, y - 1.9);
    blade.lineTo(tip, y);
    blade.lineTo(tip - side * 6, y + 1.9);
    blade.lineTo(guard, y + 1.9);
    blade.closeSubpath();
    p.setPen(ink(0.6, kSteelDark));
    p.setBrush(vertical(y - 2, y + 2, kSteelLight, kSteel));
    p.drawPath(blade);
    p.setPen(QPen(kSteelDark, 0.5));
    p.drawLine(QPointF(guard + side * 2, y), QPointF(tip - side * 7, y));
    p.setPen(ink(0.5));
    p.setBrush(QColor(0x7A, 0x2A, 0x1E));
    p.drawRect(QRectF(std::min(hiltX, guard) + 1, y - 1.6, 7, 3.2));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(guard - 1.3, y - 3.8, 2.6, 7.6), 1, 1);
    p.drawEllipse(QPointF(hiltX, y), 2.2, 2.2);
}

void swordsNine(QPainter &p)
{
    // Awake in the dark, she sits up in bed with her face in her hands; the
    // nine swords hang level on the wall above her, one to a row, hilts to
    // the left, evenly spaced.
    nightSky(p, QColor(0x10, 0x12, 0x1A), QColor(0x2A, 0x2E, 0x3A));
    for (int i = 0; i < 9; ++i)
        levelSword(p, 17 + i * 9.4, 22, 76, 1);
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

} // namespace

const SuitScenes kSwordsScenes{swordsAce, swordsTwo,   swordsThree, swordsFour, swordsFive,
                               swordsSix, swordsSeven, swordsEight, swordsNine, swordsTen};

} // namespace hexaloom::cards::art
