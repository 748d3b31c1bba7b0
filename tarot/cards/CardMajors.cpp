#include "CardMajors.h"
#include "CardShapes.h"

#include <array>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace hexaloom::cards::art {

namespace {

// Each scene paints into the picture's own pixels, kPictureWidth x kPictureHeight.

void drawDeath(QPainter &p)
{
    // A sun rising behind the hill: an end that is also a beginning.
    drawGlow(p, QPointF(59, 150), 50, QColor(0xFF, 0xD8, 0x90, 200));
    p.setBrush(QColor(0xFF, 0xE6, 0xA8));
    p.drawEllipse(QPointF(59, 150), 18, 18);
    p.setBrush(QColor(0x2A, 0x22, 0x30));
    p.drawPath(hillPath(150, 5, 0.5));
    // The scythe.
    p.setPen(QPen(kWoodDark, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 168), QPointF(92, 26));
    QPainterPath blade;
    blade.moveTo(93, 24);
    blade.cubicTo(72, 6, 38, 10, 14, 34);
    blade.cubicTo(40, 22, 68, 24, 88, 38);
    blade.closeSubpath();
    p.setPen(ink(1.0));
    p.setBrush(vertical(8, 40, kSteelLight, kSteel));
    p.drawPath(blade);
    // The skull.
    const QColor bone(0xF2, 0xEA, 0xD6);
    QPainterPath skull;
    skull.addEllipse(QPointF(59, 86), 23, 22);
    skull.addRoundedRect(QRectF(45, 94, 28, 22), 7, 7);
    skull = skull.simplified();
    p.setBrush(vertical(64, 116, bone, bone.darker(112)));
    p.drawPath(skull);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x1E, 0x26));
    p.drawEllipse(QPointF(50, 91), 6.5, 7);
    p.drawEllipse(QPointF(68, 91), 6.5, 7);
    QPainterPath nose;
    nose.moveTo(59, 98);
    nose.lineTo(55.5, 105);
    nose.lineTo(62.5, 105);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(ink(0.9));
    p.drawLine(QPointF(49, 110), QPointF(69, 110));
    for (double x = 51; x <= 67; x += 4)
        p.drawLine(QPointF(x, 107), QPointF(x, 114));
    // A white rose of new growth at its foot.
    p.setPen(ink(0.7, kLeafDark));
    p.setBrush(kLeaf);
    p.drawPath(leafPath(QPointF(90, 148), 12, 4, -50));
    p.setBrush(QColor(0xFC, 0xFC, 0xF8));
    p.setPen(ink(0.7, QColor(0xA0, 0x90, 0x90)));
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(i * 72.0 - 90);
        p.drawEllipse(QPointF(88 + 4 * qCos(a), 140 + 4 * qSin(a)), 3.6, 3.6);
    }
    p.setBrush(kGold);
    p.drawEllipse(QPointF(88, 140), 2, 2);
}

void drawHermit(QPainter &p)
{
    for (const QPointF &at : {QPointF(14, 62), QPointF(24, 30), QPointF(98, 40), QPointF(104, 70), QPointF(84, 18),
                              QPointF(40, 14), QPointF(20, 92)})
        drawSparkle(p, at, 2.4, QColor(0xF0, 0xF0, 0xFF));
    p.setPen(ink(0.8, QColor(0x70, 0x80, 0xA0)));
    p.setBrush(vertical(110, 176, QColor(0xF4, 0xF6, 0xFA), QColor(0xB0, 0xBC, 0xD0)));
    p.drawPath(mountainPath(
        {QPointF(0, 150), QPointF(26, 118), QPointF(44, 140), QPointF(70, 110), QPointF(100, 146), QPointF(118, 128)}));
    // A crook-topped staff with the lantern hanging from its hook.
    const QPointF lantern(70, 92);
    drawGlow(p, lantern, 46, QColor(0xFF, 0xE8, 0x90, 190));
    QPainterPath staff;
    staff.moveTo(36, 176);
    staff.lineTo(38, 44);
    staff.cubicTo(38, 26, 64, 24, 68, 42);
    p.setPen(QPen(kWoodDark, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(staff);
    p.setPen(QPen(kWood, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(staff);
    p.setPen(ink(1.0, kSteelDark));
    p.drawLine(QPointF(68, 44), QPointF(70, 62));
    p.drawEllipse(QPointF(70, 64), 3, 2.4);
    // The lantern: cap, glass, a six-pointed star of light within, and the base.
    p.setPen(ink(1.0));
    p.setBrush(kGoldDark);
    QPainterPath cap;
    cap.moveTo(60, 74);
    cap.lineTo(64, 66);
    cap.lineTo(76, 66);
    cap.lineTo(80, 74);
    cap.closeSubpath();
    p.drawPath(cap);
    QRadialGradient light(lantern, 16);
    light.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
    light.setColorAt(1, QColor(0xFF, 0xD8, 0x60));
    p.setBrush(light);
    p.drawRect(QRectF(59, 74, 22, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(starPath(QPointF(70, 91), 8, 4.2, 6));
    p.setPen(ink(1.2, kGoldDark));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(70, 74), QPointF(70, 80));
    p.drawLine(QPointF(70, 102), QPointF(70, 108));
    p.setPen(ink(1.0));
    p.setBrush(kGoldDark);
    p.drawRect(QRectF(57, 108, 26, 5));
}

void drawJudgement(QPainter &p)
{
    // Light breaking through, a trumpet sounding from the clouds over the hills.
    QColor ray(0xFF, 0xFF, 0xFF, 120);
    drawRays(p, QPointF(30, 26), 20, 170, 18, ray, 3, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0x9C, 0x88));
    p.drawPath(
        mountainPath({QPointF(0, 140), QPointF(22, 122), QPointF(46, 138), QPointF(78, 116), QPointF(118, 136)}));
    p.setBrush(QColor(0x5A, 0x7C, 0x6C));
    p.drawPath(hillPath(156, 4, 2));
    // Three open tombs, their lids thrown back.
    for (double x : {22.0, 59.0, 96.0}) {
        p.setPen(ink(0.9));
        p.setBrush(QColor(0xB8, 0xB4, 0xAC));
        p.drawRect(QRectF(x - 11, 158, 22, 12));
        p.setBrush(QColor(0xD8, 0xD4, 0xCC));
        QPainterPath lid;
        lid.moveTo(x - 11, 158);
        lid.lineTo(x - 15, 150);
        lid.lineTo(x + 7, 150);
        lid.lineTo(x + 11, 158);
        lid.closeSubpath();
        p.drawPath(lid);
        drawGlow(p, QPointF(x, 154), 10, QColor(0xFF, 0xF4, 0xC0, 200));
    }
    // The trumpet with its banner.
    QTransform t;
    t.translate(30, 42);
    t.rotate(38);
    QPainterPath horn;
    horn.moveTo(0, -1.6);
    horn.lineTo(62, -3.2);
    horn.cubicTo(70, -4, 74, -12, 78, -14);
    horn.lineTo(78, 14);
    horn.cubicTo(74, 12, 70, 4, 62, 3.2);
    horn.lineTo(0, 1.6);
    horn.closeSubpath();
    p.setPen(ink(1.0));
    p.setBrush(vertical(0, 80, kGoldLight, kGold));
    p.drawPath(t.map(horn));
    p.setBrush(kGold);
    p.drawPath(t.map([] {
        QPainterPath e;
        e.addEllipse(QPointF(78, 0), 3, 14);
        return e;
    }()));
    const QPointF flagTop = t.map(QPointF(36, 0));
    QPainterPath flag;
    flag.moveTo(flagTop);
    flag.lineTo(flagTop + QPointF(0, 28));
    flag.lineTo(flagTop + QPointF(-12, 24));
    flag.lineTo(flagTop + QPointF(-22, 30));
    flag.lineTo(flagTop + QPointF(-20, 8));
    flag.closeSubpath();
    p.setBrush(QColor(0xFC, 0xFC, 0xF6));
    p.drawPath(flag);
    p.setPen(QPen(QColor(0xC0, 0x20, 0x28), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(flagTop + QPointF(-10, 8), flagTop + QPointF(-10, 27));
    p.drawLine(flagTop + QPointF(-19, 17), flagTop + QPointF(-1, 15));
    drawCloud(p, QPointF(30, 34), 50);
    drawCloud(p, QPointF(92, 22), 34);
}

void drawScales(QPainter &p, QPointF pivot, double span)
{
    p.setPen(ink(2.2, kGoldDark));
    p.drawLine(pivot - QPointF(span / 2, 0), pivot + QPointF(span / 2, 0));
    p.setPen(ink(1.0));
    p.setBrush(kGold);
    p.drawEllipse(pivot, 3.5, 3.5);
    for (int side : {-1, 1}) {
        const QPointF end = pivot + QPointF(side * span / 2, 0);
        const double drop = 38;
        p.setPen(ink(0.7, kGoldDark));
        p.drawLine(end, end + QPointF(-13, drop));
        p.drawLine(end, end + QPointF(13, drop));
        p.drawLine(end, end + QPointF(0, drop));
        p.setPen(ink(1.0));
        p.setBrush(vertical(end.y() + drop, end.y() + drop + 9, kGoldLight, kGoldDark));
        p.drawChord(QRectF(end.x() - 15, end.y() + drop - 8, 30, 17), 180 * 16, 180 * 16);
    }
}

void drawJustice(QPainter &p)
{
    // A curtain between two pillars, the sword upright and the scales level.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0x2A, 0x36));
    p.drawRect(QRectF(16, 20, 86, 120));
    p.setPen(QPen(QColor(0x6C, 0x1C, 0x26), 1.2));
    for (double x = 22; x < 100; x += 9)
        p.drawLine(QPointF(x, 24), QPointF(x, 140));
    drawPillar(p, QRectF(4, 26, 14, 124), QColor(0x9C, 0x9A, 0x96));
    drawPillar(p, QRectF(100, 26, 14, 124), QColor(0x9C, 0x9A, 0x96));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xB8, 0x8C));
    p.drawRect(QRectF(0, 156, kPictureWidth, 20));
    drawGlow(p, QPointF(59, 78), 40, QColor(0xFF, 0xF0, 0xB0, 160));
    drawSword(p, QPointF(59, 100), 142, 0, QColor(0x2A, 0x3A, 0x80));
    drawScales(p, QPointF(59, 64), 78);
}

void drawStrength(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9C, 0xC0, 0x6A));
    p.drawPath(hillPath(150, 5, 0.3));
    // A garland of flowers over the lion: strength held gently.
    const QPointF c(59, 96);
    for (int i = 0; i <= 10; ++i) {
        const double a = qDegreesToRadians(190.0 + i * 16.0);
        const QPointF at(59 + 48 * qCos(a), 70 + 44 * qSin(a));
        p.setPen(ink(0.6, kLeafDark));
        p.setBrush(kLeaf);
        p.drawPath(leafPath(at, 7, 2.4, i * 16.0 - 10));
        p.setPen(ink(0.6, QColor(0xA0, 0x30, 0x40)));
        p.setBrush(i % 2 ? QColor(0xF4, 0x80, 0x90) : QColor(0xFF, 0xF0, 0xF0));
        p.drawEllipse(at, 3.4, 3.4);
    }
    // The lion's head: mane, ears, face, muzzle.
    p.setPen(ink(1.0, QColor(0x6A, 0x30, 0x08)));
    p.setBrush(QColor(0xB8, 0x5E, 0x18));
    p.drawPath(starPath(c, 46, 36, 18));
    p.setBrush(QColor(0xD8, 0x84, 0x2A));
    p.drawPath(starPath(c, 38, 31, 18, -80));
    p.setBrush(QColor(0xE8, 0xB6, 0x6A));
    p.drawEllipse(c + QPointF(-17, -20), 7, 7);
    p.drawEllipse(c + QPointF(17, -20), 7, 7);
    QPainterPath face;
    face.moveTo(c + QPointF(0, -26));
    face.cubicTo(c + QPointF(24, -26), c + QPointF(26, 4), c + QPointF(14, 24));
    face.quadTo(c + QPointF(0, 32), c + QPointF(-14, 24));
    face.cubicTo(c + QPointF(-26, 4), c + QPointF(-24, -26), c + QPointF(0, -26));
    p.drawPath(face);
    p.setBrush(QColor(0xF6, 0xDE, 0xB0));
    p.drawEllipse(c + QPointF(0, 14), 12, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-9, -6), 2.6, 2.2);
    p.drawEllipse(c + QPointF(9, -6), 2.6, 2.2);
    QPainterPath nose;
    nose.moveTo(c + QPointF(-5, 6));
    nose.lineTo(c + QPointF(5, 6));
    nose.lineTo(c + QPointF(0, 11));
    nose.closeSubpath();
    p.setBrush(QColor(0x7A, 0x3A, 0x28));
    p.drawPath(nose);
    p.setPen(ink(0.9, QColor(0x6A, 0x30, 0x08)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(0, 11), c + QPointF(0, 15));
    p.drawArc(QRectF(c.x() - 7, c.y() + 11, 7, 6), 180 * 16, 180 * 16);
    p.drawArc(QRectF(c.x(), c.y() + 11, 7, 6), 180 * 16, 180 * 16);
    p.drawLine(c + QPointF(-14, -11), c + QPointF(-5, -9));
    p.drawLine(c + QPointF(14, -11), c + QPointF(5, -9));
}

void drawTemperance(QPainter &p)
{
    // A path up to a far light, a pool below, and water poured from cup to cup.
    drawGlow(p, QPointF(96, 118), 26, QColor(0xFF, 0xF0, 0xB0, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0xB8, 0x7C));
    p.drawPath(mountainPath({QPointF(0, 138), QPointF(40, 128), QPointF(80, 124), QPointF(118, 130)}));
    p.setBrush(QColor(0xE8, 0xD8, 0xA0));
    QPainterPath road;
    road.moveTo(96, 124);
    road.cubicTo(80, 140, 104, 150, 70, 176);
    road.lineTo(86, 176);
    road.cubicTo(114, 150, 92, 140, 98, 124);
    road.closeSubpath();
    p.drawPath(road);
    p.setBrush(QColor(0x5A, 0x9A, 0xD0));
    p.drawEllipse(QPointF(24, 168), 38, 14);
    // Irises on the bank.
    for (const QPointF &at : {QPointF(56, 150), QPointF(64, 156), QPointF(8, 146)}) {
        p.setPen(ink(0.8, kLeafDark));
        p.drawLine(at, at + QPointF(0, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x5A, 0xC8));
        p.drawPath(starPath(at, 4, 1.6, 3));
    }
    const Palette cups = suitPalette(Suit::Cups);
    const QPointF lip(46, 56);
    QPainterPath stream;
    stream.moveTo(lip);
    stream.cubicTo(QPointF(64, 56), QPointF(78, 70), QPointF(79, 98));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4A, 0x90, 0xD8), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stream);
    p.setPen(QPen(QColor(0xE8, 0xF6, 0xFF), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stream);
    p.save();
    p.translate(36, 62);
    p.rotate(-62);
    drawCup(p, QPointF(0, 0), 40, cups);
    p.restore();
    drawCup(p, QPointF(80, 112), 40, cups);
}

void drawFool(QPainter &p)
{
    // The sun high over far mountains; a traveller's bundle at the edge of a cliff.
    drawGlow(p, QPointF(92, 30), 30, QColor(0xFF, 0xFF, 0xE0, 230));
    drawRays(p, QPointF(92, 30), 16, 26, 16, QColor(0xF0, 0xA8, 0x20), 1.6);
    p.setPen(ink(0.9, QColor(0xC0, 0x70, 0x10)));
    p.setBrush(QColor(0xFF, 0xD2, 0x3A));
    p.drawEllipse(QPointF(92, 30), 13, 13);
    p.setPen(ink(0.8, QColor(0x90, 0x9C, 0xB4)));
    p.setBrush(vertical(80, 130, QColor(0xFC, 0xFC, 0xFF), QColor(0xB8, 0xC4, 0xD8)));
    p.drawPath(mountainPath({QPointF(0, 124), QPointF(30, 92), QPointF(54, 118), QPointF(86, 84), QPointF(118, 114)}));
    QPainterPath cliff;
    cliff.moveTo(0, 176);
    cliff.lineTo(0, 134);
    cliff.cubicTo(30, 128, 60, 126, 82, 132);
    cliff.lineTo(76, 148);
    cliff.lineTo(82, 160);
    cliff.lineTo(74, 176);
    cliff.closeSubpath();
    p.setPen(ink(1.0, QColor(0x5A, 0x3A, 0x1E)));
    p.setBrush(vertical(126, 176, QColor(0xC8, 0x96, 0x5A), QColor(0x7A, 0x54, 0x2A)));
    p.drawPath(cliff);
    p.setPen(Qt::NoPen);
    p.setBrush(kLeaf);
    p.drawPath(hillPath(131, 2, 0.0, 80, 136).intersected(cliff));
    // The bundle on its staff.
    p.setPen(QPen(kWoodDark, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 158), QPointF(78, 58));
    p.setPen(ink(1.0));
    QPainterPath sack;
    sack.moveTo(76, 62);
    sack.cubicTo(64, 62, 60, 80, 70, 86);
    sack.cubicTo(80, 92, 94, 82, 90, 70);
    sack.cubicTo(88, 64, 82, 60, 76, 62);
    p.setBrush(vertical(60, 90, QColor(0xE0, 0x50, 0x40), QColor(0xA0, 0x28, 0x20)));
    p.drawPath(sack);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(76, 63), 3, 2);
    p.setPen(ink(0.6, QColor(0xFF, 0xE0, 0x90)));
    p.drawPoint(QPointF(74, 76));
    p.drawPoint(QPointF(82, 72));
    p.drawPoint(QPointF(80, 82));
    // A white rose, held lightly.
    p.setPen(ink(0.8, kLeafDark));
    p.drawLine(QPointF(30, 132), QPointF(34, 114));
    p.setBrush(kLeaf);
    p.drawPath(leafPath(QPointF(32, 124), 8, 3, -60));
    p.setPen(ink(0.7, QColor(0xA0, 0x90, 0x90)));
    p.setBrush(QColor(0xFE, 0xFE, 0xFA));
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(i * 72.0 - 90);
        p.drawEllipse(QPointF(34 + 4 * qCos(a), 110 + 4 * qSin(a)), 3.8, 3.8);
    }
    p.setBrush(kGold);
    p.drawEllipse(QPointF(34, 110), 2, 2);
}

void drawChariot(QPainter &p)
{
    for (const QPointF &at : {QPointF(20, 40), QPointF(98, 30), QPointF(40, 18), QPointF(80, 14), QPointF(104, 62)})
        drawSparkle(p, at, 2.6, QColor(0xFF, 0xFF, 0xE0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x88, 0x9A));
    p.drawPath(
        mountainPath({QPointF(0, 132), QPointF(34, 112), QPointF(60, 124), QPointF(92, 108), QPointF(118, 126)}));
    p.setBrush(QColor(0xB8, 0xA8, 0x78));
    p.drawRect(QRectF(0, 146, kPictureWidth, 30));
    // Wheels behind the car.
    for (double x : {24.0, 94.0}) {
        p.setPen(ink(1.2));
        p.setBrush(kWood);
        p.drawEllipse(QPointF(x, 144), 17, 17);
        p.setBrush(QColor(0xE0, 0xC8, 0x90));
        p.drawEllipse(QPointF(x, 144), 12, 12);
        p.setPen(ink(1.6, kWoodDark));
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(i * 45.0);
            p.drawLine(QPointF(x - 12 * qCos(a), 144 - 12 * qSin(a)), QPointF(x + 12 * qCos(a), 144 + 12 * qSin(a)));
        }
        p.setBrush(kGold);
        p.setPen(ink(0.8));
        p.drawEllipse(QPointF(x, 144), 3, 3);
    }
    // The canopy of stars on four posts.
    p.setPen(ink(2.0, kGoldDark));
    for (double x : {30.0, 46.0, 72.0, 88.0})
        p.drawLine(QPointF(x, 50), QPointF(x, 100));
    QPainterPath canopy;
    canopy.moveTo(22, 54);
    canopy.cubicTo(36, 30, 82, 30, 96, 54);
    canopy.quadTo(59, 46, 22, 54);
    p.setPen(ink(1.0));
    p.setBrush(QColor(0x24, 0x3A, 0x8A));
    p.drawPath(canopy);
    for (const QPointF &at : {QPointF(40, 44), QPointF(59, 39), QPointF(78, 44), QPointF(50, 48), QPointF(68, 48)})
        drawSmallStar(p, at, 3);
    // The car, with a winged disc on its front.
    p.setPen(ink(1.0));
    p.setBrush(vertical(96, 146, QColor(0xC8, 0xD0, 0xDC), QColor(0x7C, 0x88, 0x9A)));
    p.drawRect(QRectF(26, 98, 66, 46));
    p.setBrush(kGold);
    p.drawRect(QRectF(24, 94, 70, 6));
    p.setPen(ink(0.8));
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(59 + side * 6, 118);
        wing.cubicTo(59 + side * 16, 108, 59 + side * 26, 110, 59 + side * 30, 112);
        wing.cubicTo(59 + side * 24, 118, 59 + side * 16, 124, 59 + side * 6, 122);
        wing.closeSubpath();
        p.setBrush(kGoldLight);
        p.drawPath(wing);
    }
    p.setBrush(QColor(0xD0, 0x38, 0x28));
    p.drawEllipse(QPointF(59, 120), 7, 7);
}

void drawDevil(QPainter &p)
{
    drawGlow(p, QPointF(59, 70), 56, QColor(0xE0, 0x50, 0x20, 120));
    // A dark plinth with a ring, chains hanging from it.
    p.setPen(ink(1.0, QColor(0x10, 0x08, 0x08)));
    p.setBrush(vertical(120, 176, QColor(0x4A, 0x40, 0x40), QColor(0x1E, 0x18, 0x18)));
    p.drawRect(QRectF(26, 122, 66, 54));
    p.setPen(ink(2.0, QColor(0xA0, 0x9A, 0x94)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(59, 136), 6, 6);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            const double t = (i + 0.5) / 7.0;
            const QPointF at(59 + side * (8 + 40 * t), 138 + 34 * t * t + 6 * qSin(t * M_PI));
            p.save();
            p.translate(at);
            p.rotate(side * 30 + (i % 2) * 90);
            p.drawEllipse(QPointF(0, 0), 3.8, 2.2);
            p.restore();
        }
    }
    // Curling horns above a downturned star.
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(59 + side * 12, 86);
        horn.cubicTo(59 + side * 34, 80, 59 + side * 46, 54, 59 + side * 36, 22);
        horn.cubicTo(59 + side * 38, 50, 59 + side * 28, 70, 59 + side * 10, 96);
        horn.closeSubpath();
        p.setPen(ink(1.0, QColor(0x20, 0x10, 0x08)));
        p.setBrush(vertical(20, 96, QColor(0xEC, 0xDC, 0xC0), QColor(0x8A, 0x6A, 0x4A)));
        p.drawPath(horn);
    }
    p.setPen(QPen(kGold, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath star;
    for (int i = 0; i <= 5; ++i) {
        const double a = qDegreesToRadians(90.0 + (i * 2 % 5) * 72.0);
        const QPointF at(59 + 20 * qCos(a), 72 + 20 * qSin(a));
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    p.drawPath(star);
    p.drawEllipse(QPointF(59, 72), 23, 23);
    // Flames at the plinth's corners.
    for (double x : {30.0, 88.0}) {
        QPainterPath flame;
        flame.moveTo(x - 5, 122);
        flame.cubicTo(x - 8, 112, x - 1, 108, x, 98);
        flame.cubicTo(x + 3, 108, x + 8, 112, x + 5, 122);
        flame.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(98, 122, QColor(0xFF, 0xE0, 0x60), QColor(0xE0, 0x40, 0x10)));
        p.drawPath(flame);
    }
}

void drawEmperor(QPainter &p)
{
    p.setPen(ink(0.8, QColor(0x6A, 0x20, 0x10)));
    p.setBrush(vertical(90, 176, QColor(0xC8, 0x4A, 0x22), QColor(0x7A, 0x26, 0x10)));
    p.drawPath(mountainPath({QPointF(0, 120), QPointF(18, 92), QPointF(34, 116), QPointF(60, 98), QPointF(84, 118),
                             QPointF(104, 90), QPointF(118, 108)}));
    // A square stone throne with ram's horns on its corners.
    p.setPen(ink(1.0));
    p.setBrush(vertical(100, 170, QColor(0xC8, 0xC4, 0xBC), QColor(0x80, 0x7C, 0x74)));
    p.drawRect(QRectF(26, 102, 66, 66));
    p.setPen(ink(0.8, QColor(0x5A, 0x56, 0x50)));
    p.drawLine(QPointF(26, 136), QPointF(92, 136));
    p.drawLine(QPointF(59, 102), QPointF(59, 136));
    p.drawLine(QPointF(42, 136), QPointF(42, 168));
    p.drawLine(QPointF(76, 136), QPointF(76, 168));
    for (int side : {-1, 1}) {
        const QPointF c(59 + side * 33, 104);
        p.setPen(ink(1.6, QColor(0xE8, 0xD8, 0xB0)));
        p.setBrush(Qt::NoBrush);
        QPainterPath curl;
        curl.moveTo(c);
        for (int i = 1; i <= 20; ++i) {
            const double t = i / 20.0;
            const double a = t * 1.8 * M_PI;
            const double r = 8 * (1 - t * 0.8);
            curl.lineTo(c + QPointF(side * (r * qSin(a)), -r * (1 - qCos(a)) * 0.6 - 2 * t));
        }
        p.drawPath(curl);
    }
    // The crown above, with the ankh sceptre and the orb.
    drawGlow(p, QPointF(59, 60), 36, QColor(0xFF, 0xF0, 0xB0, 200));
    drawCrown(p, QPointF(59, 78), 44, Crown::Imperial);
    p.setPen(QPen(kGoldDark, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 160), QPointF(16, 70));
    p.setPen(ink(2.4, kGold));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 60), 5, 7);
    p.drawLine(QPointF(8, 70), QPointF(24, 70));
    p.setPen(ink(1.0));
    QRadialGradient orb(QPointF(98, 140), 12);
    orb.setColorAt(0, kGoldLight);
    orb.setColorAt(1, kGoldDark);
    p.setBrush(orb);
    p.drawEllipse(QPointF(102, 150), 9, 9);
    p.setPen(ink(1.6, kGoldDark));
    p.drawLine(QPointF(102, 141), QPointF(102, 132));
    p.drawLine(QPointF(98, 136), QPointF(106, 136));
}

void drawEmpress(QPainter &p)
{
    // Ripe wheat under a crown of twelve stars; the heart shield with Venus's sign.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0xA0, 0x4A));
    p.drawPath(hillPath(132, 4, 1.5));
    for (double x = 4; x < kPictureWidth; x += 9) {
        const double top = 140 + 6 * qSin(x * 0.4);
        p.setPen(ink(1.0, QColor(0xB0, 0x8A, 0x30)));
        p.drawLine(QPointF(x, 176), QPointF(x + 2, top));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0xC0, 0x50));
        for (int i = 0; i < 4; ++i) {
            p.drawPath(leafPath(QPointF(x + 2, top + 2 + i * 3.5), 5, 1.8, -30));
            p.drawPath(leafPath(QPointF(x + 2, top + 2 + i * 3.5), 5, 1.8, 30));
        }
    }
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(195.0 + i * 150.0 / 11);
        drawSmallStar(p, QPointF(59 + 46 * qCos(a), 88 + 46 * qSin(a)), 4.2, QColor(0xFF, 0xE8, 0x70));
    }
    const QPointF c(59, 92);
    p.setPen(ink(1.2, kGoldDark));
    p.setBrush(vertical(60, 120, QColor(0xF4, 0xC0, 0xC4), QColor(0xC8, 0x6C, 0x78)));
    p.drawPath(heartPath(c, 62));
    p.setPen(ink(0.8, kGold));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heartPath(c + QPointF(0, 1.5), 52));
    p.setPen(QPen(kGoldLight, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(59, 86), 9, 9);
    p.drawLine(QPointF(59, 95), QPointF(59, 112));
    p.drawLine(QPointF(52, 104), QPointF(66, 104));
    p.setPen(QPen(kGoldDark, 1.0));
    p.drawEllipse(QPointF(59, 86), 10.6, 10.6);
}

void drawHangedMan(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0xA8, 0x5A));
    p.drawPath(hillPath(158, 3, 0.7));
    // A living T of wood.
    p.setPen(ink(1.0, kWoodDark));
    p.setBrush(vertical(0, 176, kWoodLight, kWood));
    p.drawRect(QRectF(16, 28, 86, 9));
    p.drawRect(QRectF(20, 36, 8, 140));
    p.drawRect(QRectF(90, 36, 8, 140));
    p.setPen(ink(0.6, kLeafDark));
    p.setBrush(kLeaf);
    for (const auto &[x, a] : std::initializer_list<std::pair<double, double>>{
             {18, -30}, {34, 20}, {84, -20}, {100, 30}, {24, 150}, {94, 160}})
        p.drawPath(leafPath(QPointF(x, 30), 9, 3, a));
    // The figure upside down, hung by one foot, the other leg crossed behind.
    const auto limb = [&p](const QPolygonF &joints, double width, const QColor &colour) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(joints);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(joints);
    };
    p.setPen(QPen(QColor(0xC8, 0xA0, 0x60), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(59, 37), QPointF(59, 54));
    limb(QPolygonF({QPointF(59, 96), QPointF(77, 80), QPointF(61, 70)}), 6, QColor(0x7A, 0x1A, 0x1A));
    limb(QPolygonF({QPointF(59, 56), QPointF(59, 96)}), 7, QColor(0xB0, 0x2C, 0x2C));
    p.setPen(ink(0.8));
    p.setBrush(kWoodDark);
    p.drawEllipse(QPointF(59, 55), 4.5, 3.2);
    p.setPen(QPen(QColor(0xC8, 0xA0, 0x60), 1.6));
    p.drawLine(QPointF(55, 58), QPointF(63, 58));
    QPainterPath tunic;
    tunic.moveTo(49, 92);
    tunic.lineTo(69, 92);
    tunic.lineTo(73, 124);
    tunic.quadTo(73, 130, 66, 130);
    tunic.lineTo(52, 130);
    tunic.quadTo(45, 130, 45, 124);
    tunic.closeSubpath();
    p.setPen(ink(1.0));
    p.setBrush(vertical(92, 130, QColor(0x4A, 0x7A, 0xC8), QColor(0x2A, 0x4A, 0x8A)));
    p.drawPath(tunic);
    p.setPen(QPen(kGold, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(49.5, 97), QPointF(68.5, 97));
    p.drawLine(QPointF(59, 97), QPointF(59, 129));
    // The head below, bright in its halo, hair falling.
    const QPointF head(59, 140);
    drawGlow(p, head, 24, QColor(0xFF, 0xE0, 0x50, 240));
    p.setPen(ink(1.4, QColor(0xF0, 0xB8, 0x20)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(head, 15, 15);
    p.setPen(ink(0.9, kSkinLine));
    p.setBrush(QColor(0xE8, 0xC0, 0x48));
    p.drawEllipse(head + QPointF(0, 6), 9.5, 7);
    p.setBrush(kSkin);
    p.drawEllipse(head, 8.5, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(head + QPointF(-3, -1), 1.1, 1.2);
    p.drawEllipse(head + QPointF(3, -1), 1.1, 1.2);
    p.setPen(ink(0.7, QColor(0xA0, 0x40, 0x40)));
    p.drawLine(head + QPointF(-2, -5), head + QPointF(2, -5));
}

void drawKey(QPainter &p, QPointF c, double angle, const QColor &metal)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(ink(1.0));
    p.setBrush(metal);
    QPainterPath key;
    key.addEllipse(QPointF(0, -30), 8, 8);
    key.addRect(QRectF(-2, -22, 4, 52));
    key.addRect(QRectF(2, 18, 8, 4));
    key.addRect(QRectF(2, 25, 10, 4));
    key = key.simplified();
    key.addEllipse(QPointF(0, -30), 3.4, 3.4);
    key.setFillRule(Qt::OddEvenFill);
    p.drawPath(key);
    p.restore();
}

void drawHierophant(QPainter &p)
{
    drawPillar(p, QRectF(4, 40, 14, 130), QColor(0x9C, 0x94, 0x8C));
    drawPillar(p, QRectF(100, 40, 14, 130), QColor(0x9C, 0x94, 0x8C));
    drawGlow(p, QPointF(59, 58), 40, QColor(0xFF, 0xF0, 0xC0, 190));
    // The triple crown.
    QPainterPath tiara;
    tiara.moveTo(36, 98);
    tiara.cubicTo(34, 56, 44, 32, 59, 30);
    tiara.cubicTo(74, 32, 84, 56, 82, 98);
    tiara.closeSubpath();
    p.setPen(ink(1.0));
    QLinearGradient cloth(40, 0, 78, 0);
    cloth.setColorAt(0, QColor(0xFF, 0xFF, 0xFA));
    cloth.setColorAt(1, QColor(0xC8, 0xC4, 0xBC));
    p.setBrush(cloth);
    p.drawPath(tiara);
    p.setBrush(kGold);
    for (const auto &[y, half] : std::initializer_list<std::pair<double, double>>{{92, 23}, {74, 22}, {56, 18}}) {
        QPainterPath band;
        band.addRect(QRectF(59 - half - 2, y - 3, 2 * half + 4, 6));
        p.drawPath(band.intersected(tiara));
        for (double dx = -half + 5; dx < half - 3; dx += 7)
            drawSmallStar(p, QPointF(59 + dx, y - 5), 2.2, kGold);
        p.setPen(ink(1.0));
    }
    p.setPen(ink(1.8, kGoldDark));
    p.drawLine(QPointF(59, 30), QPointF(59, 16));
    p.drawLine(QPointF(54, 21), QPointF(64, 21));
    // Crossed keys below it, one gold, one silver.
    drawKey(p, QPointF(59, 136), -32, kGold);
    drawKey(p, QPointF(59, 136), 32, kSteel);
}

void drawHighPriestess(QPainter &p)
{
    // Between a dark and a light pillar hangs a veil; the moon below and above.
    p.setPen(ink(0.8, QColor(0x90, 0x80, 0x60)));
    p.setBrush(QColor(0xF0, 0xE4, 0xC8));
    p.drawRect(QRectF(24, 44, 70, 112));
    p.setPen(ink(0.6, kLeafDark));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QPointF at(36 + col * 23 + (row % 2) * 11, 58 + row * 26);
            p.setBrush(kLeaf);
            p.drawPath(leafPath(at, 7, 2.4, -40));
            p.drawPath(leafPath(at, 7, 2.4, 40));
            p.setBrush(QColor(0xC0, 0x2A, 0x3A));
            p.drawEllipse(at, 4, 4);
        }
    }
    drawPillar(p, QRectF(8, 40, 16, 124), QColor(0x38, 0x34, 0x3A));
    drawPillar(p, QRectF(94, 40, 16, 124), QColor(0xEC, 0xEA, 0xE4));
    // The scroll held between.
    p.setPen(ink(1.0));
    p.setBrush(QColor(0xFC, 0xF4, 0xDC));
    p.drawRect(QRectF(44, 96, 30, 20));
    p.setBrush(QColor(0xE4, 0xD4, 0xAC));
    p.drawEllipse(QPointF(44, 106), 3.2, 10);
    p.drawEllipse(QPointF(74, 106), 3.2, 10);
    p.setPen(ink(0.7, QColor(0x8A, 0x7A, 0x5A)));
    for (double y = 101; y <= 111; y += 5)
        p.drawLine(QPointF(50, y), QPointF(68, y));
    // A crescent at her feet and the triple moon overhead.
    QPainterPath crescent;
    crescent.addEllipse(QPointF(59, 160), 20, 11);
    QPainterPath bite;
    bite.addEllipse(QPointF(59, 154), 20, 10);
    p.setPen(ink(0.8, QColor(0xA0, 0x90, 0x40)));
    p.setBrush(QColor(0xF8, 0xF0, 0xB8));
    p.drawPath(crescent.subtracted(bite));
    drawGlow(p, QPointF(59, 26), 22, QColor(0xFF, 0xFF, 0xE0, 200));
    p.setBrush(QColor(0xFC, 0xF8, 0xE0));
    p.drawEllipse(QPointF(59, 26), 8, 8);
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.addEllipse(QPointF(59 + side * 17, 26), 8, 8);
        QPainterPath cut;
        cut.addEllipse(QPointF(59 + side * 13, 26), 7.5, 7.5);
        p.drawPath(horn.subtracted(cut));
    }
}

void drawLovers(QPainter &p)
{
    // Under a sun, two trees and two hearts entwined.
    const QPointF sun(59, 28);
    drawGlow(p, sun, 36, QColor(0xFF, 0xFF, 0xE0, 230));
    drawRays(p, sun, 16, 30, 20, QColor(0xF0, 0xA0, 0x20), 1.5);
    p.setPen(ink(0.9, QColor(0xC0, 0x70, 0x10)));
    p.setBrush(QColor(0xFF, 0xD0, 0x40));
    p.drawEllipse(sun, 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6E, 0xA8, 0x50));
    p.drawPath(hillPath(146, 5, 0.8));
    // Left, a tree of fruit; right, a tree of flames.
    p.setPen(ink(0.9, kWoodDark));
    p.setBrush(kWood);
    p.drawRect(QRectF(12, 118, 5, 36));
    p.drawRect(QRectF(101, 118, 5, 36));
    p.setBrush(QColor(0x4A, 0x8A, 0x30));
    p.drawEllipse(QPointF(14.5, 110), 12, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0x30, 0x30));
    for (const QPointF &at : {QPointF(9, 104), QPointF(18, 100), QPointF(12, 114), QPointF(21, 112)})
        p.drawEllipse(at, 2.2, 2.2);
    for (int i = 0; i < 4; ++i) {
        QPainterPath flame;
        const double x = 96 + i * 4.5, base = 120 - (i % 2) * 3;
        flame.moveTo(x - 3, base);
        flame.cubicTo(x - 4, base - 8, x, base - 10, x + 1, base - 18);
        flame.cubicTo(x + 3, base - 10, x + 5, base - 6, x + 3, base);
        flame.closeSubpath();
        p.setBrush(vertical(base - 18, base, QColor(0xFF, 0xE0, 0x60), QColor(0xE0, 0x48, 0x18)));
        p.drawPath(flame);
    }
    p.setPen(ink(1.2, QColor(0x7A, 0x10, 0x1A)));
    p.setBrush(vertical(70, 130, QColor(0xF0, 0x50, 0x5A), QColor(0xB0, 0x18, 0x28)));
    const QPainterPath left = heartPath(QPointF(47, 98), 46);
    const QPainterPath right = heartPath(QPointF(71, 98), 46);
    p.drawPath(left);
    p.setBrush(vertical(70, 130, QColor(0xFA, 0xB0, 0xC0), QColor(0xD8, 0x60, 0x80)));
    p.setPen(ink(3.0, QColor(0xFF, 0xF4, 0xE8)));
    p.drawPath(right);
    p.setPen(ink(1.2, QColor(0x7A, 0x10, 0x1A)));
    p.drawPath(right);
    // Wings of blessing over them.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(59 + side * 4, 62);
        wing.cubicTo(59 + side * 20, 44, 59 + side * 40, 46, 59 + side * 48, 56);
        wing.cubicTo(59 + side * 38, 58, 59 + side * 34, 64, 59 + side * 26, 66);
        wing.cubicTo(59 + side * 18, 66, 59 + side * 10, 66, 59 + side * 4, 62);
        p.setPen(ink(0.8, QColor(0x80, 0x70, 0x60)));
        p.setBrush(QColor(0xFC, 0xF8, 0xF0));
        p.drawPath(wing);
    }
}

void drawMagician(QPainter &p)
{
    // The infinity sign above a raised wand, and the four suits on the table below.
    drawGlow(p, QPointF(59, 60), 46, QColor(0xFF, 0xFF, 0xF0, 220));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lemniscate(QPointF(59, 30), 22));
    p.setPen(QPen(kGoldLight, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lemniscate(QPointF(59, 30), 22));
    p.setPen(ink(1.0));
    QLinearGradient white(55, 0, 63, 0);
    white.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    white.setColorAt(1, QColor(0xC8, 0xC4, 0xBC));
    p.setBrush(white);
    p.drawRoundedRect(QRectF(56, 60, 6, 62), 3, 3);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(59, 60), 4.5, 4.5);
    p.drawEllipse(QPointF(59, 122), 4, 4);
    drawSparkle(p, QPointF(59, 60), 9, QColor(0xFF, 0xFF, 0xFF, 220));
    // The table.
    p.setPen(ink(1.0));
    p.setBrush(vertical(136, 176, kWood, kWoodDark));
    p.drawRect(QRectF(12, 150, 8, 26));
    p.drawRect(QRectF(98, 150, 8, 26));
    p.setBrush(vertical(138, 152, kWoodLight, kWood));
    p.drawRect(QRectF(6, 138, 106, 12));
    drawCup(p, QPointF(20, 124), 26, suitPalette(Suit::Cups));
    drawPentacle(p, QPointF(40, 128), 20, suitPalette(Suit::Pentacles));
    drawSword(p, QPointF(84, 130), 40, 90);
    drawWand(p, QPointF(98, 119), 38, 0);
}

void drawMoon(QPainter &p)
{
    for (const QPointF &at : {QPointF(16, 60), QPointF(100, 56), QPointF(28, 24), QPointF(92, 22), QPointF(108, 84)})
        drawSparkle(p, at, 2.2, QColor(0xF0, 0xF0, 0xFF));
    const QPointF moon(59, 52);
    drawGlow(p, moon, 52, QColor(0xF8, 0xF0, 0xC0, 170));
    QColor ray(0xF8, 0xE8, 0xA0);
    drawRays(p, moon, 30, 40, 16, ray, 1.8);
    drawRays(p, moon, 30, 36, 16, ray, 1.0, 11.25);
    p.setPen(ink(1.0, QColor(0xA8, 0x98, 0x50)));
    p.setBrush(QColor(0xF8, 0xF2, 0xC8));
    p.drawEllipse(moon, 26, 26);
    // The crescent within the full disc, with a sleeping face.
    QPainterPath disc;
    disc.addEllipse(moon, 26, 26);
    QPainterPath shade;
    shade.addEllipse(moon + QPointF(11, -3), 22, 23);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xD8, 0x90));
    p.drawPath(disc.subtracted(shade));
    p.setPen(ink(1.0, QColor(0x8A, 0x78, 0x30)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(56, 42, 8, 6), 200 * 16, 140 * 16);
    p.drawArc(QRectF(68, 42, 8, 6), 200 * 16, 140 * 16);
    p.drawLine(QPointF(66, 50), QPointF(64, 58));
    p.drawArc(QRectF(60, 60, 12, 6), 200 * 16, 140 * 16);
    // Drops of dew falling.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF8, 0xE8, 0xA0));
    for (const QPointF &at : {QPointF(44, 92), QPointF(59, 98), QPointF(74, 92), QPointF(51, 108), QPointF(67, 108)}) {
        QPainterPath drop;
        drop.moveTo(at + QPointF(0, -5));
        drop.quadTo(at + QPointF(3, 0), at + QPointF(0, 2));
        drop.quadTo(at + QPointF(-3, 0), at + QPointF(0, -5));
        p.drawPath(drop);
    }
    // Two towers, and a road winding from the pool.
    p.setBrush(QColor(0x4A, 0x5A, 0x70));
    p.drawPath(hillPath(134, 3, 1.2));
    for (double x : {4.0, 96.0}) {
        p.setPen(ink(0.8, QColor(0x20, 0x24, 0x30)));
        p.setBrush(vertical(90, 140, QColor(0xA8, 0xB0, 0xC0), QColor(0x68, 0x70, 0x84)));
        p.drawRect(QRectF(x, 96, 18, 44));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(x + i * 7, 90, 4, 6));
        p.setBrush(QColor(0xFF, 0xE0, 0x80));
        p.drawRect(QRectF(x + 7, 108, 4, 7));
    }
    QPainterPath road;
    road.moveTo(56, 134);
    road.cubicTo(66, 142, 44, 146, 54, 160);
    road.lineTo(66, 160);
    road.cubicTo(56, 146, 76, 142, 62, 134);
    road.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xB8, 0x88));
    p.drawPath(road);
    p.setBrush(vertical(156, 176, QColor(0x3A, 0x6A, 0xB0), QColor(0x1A, 0x3A, 0x70)));
    p.drawEllipse(QPointF(59, 174), 64, 16);
}

void drawStar(QPainter &p)
{
    // One great star and seven small ones over a still pool.
    const QPointF c(59, 64);
    drawGlow(p, c, 56, QColor(0xFF, 0xF8, 0xD0, 170));
    p.setPen(ink(0.8, QColor(0xC8, 0x98, 0x20)));
    p.setBrush(QColor(0xFF, 0xE8, 0x70));
    QPainterPath big;
    for (int i = 0; i < 16; ++i) {
        const double r = (i % 2 == 0) ? (i % 4 == 0 ? 36 : 26) : 9;
        const double a = qDegreesToRadians(-90 + i * 22.5);
        const QPointF at = c + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            big.moveTo(at);
        else
            big.lineTo(at);
    }
    big.closeSubpath();
    p.drawPath(big);
    p.setBrush(QColor(0xFF, 0xFF, 0xF0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 5, 5);
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(150.0 - i * 20.0 + 180);
        const QPointF at = QPointF(59, 84) + QPointF(52 * qCos(a) * -1, -std::abs(50 * qSin(a)) - 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xE8));
        p.drawPath(starPath(at, 5.4, 1.8, 8));
    }
    // Land, the pool and its ripples, and water poured from two jugs.
    p.setBrush(QColor(0x4A, 0x7A, 0x5A));
    p.drawPath(hillPath(128, 3, 0.4));
    p.setBrush(vertical(138, 176, QColor(0x5A, 0x9A, 0xD8), QColor(0x2A, 0x5A, 0xA0)));
    p.drawEllipse(QPointF(66, 164), 58, 24);
    p.setPen(ink(0.8, QColor(0xC8, 0xE4, 0xFF)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(60, 158), 10, 3);
    p.drawEllipse(QPointF(60, 158), 18, 5.5);
    for (int side : {-1, 1}) {
        const QPointF jug(59 + side * 34, 120);
        p.setPen(QPen(QColor(0x9C, 0xCC, 0xF4), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath stream;
        stream.moveTo(jug + QPointF(-side * 7, -4));
        stream.cubicTo(jug + QPointF(-side * 16, -6), jug + QPointF(-side * 22, 10), jug + QPointF(-side * 26, 36));
        p.drawPath(stream);
        p.setPen(ink(1.0));
        p.setBrush(vertical(110, 132, QColor(0xE8, 0x9A, 0x58), QColor(0xA8, 0x5A, 0x28)));
        p.drawEllipse(jug, 8, 9);
        p.drawRect(QRectF(jug.x() - 3.5, jug.y() - 13, 7, 5));
    }
}

void drawSun(QPainter &p)
{
    // A smiling sun over a garden wall and sunflowers.
    const QPointF c(59, 62);
    drawGlow(p, c, 58, QColor(0xFF, 0xFF, 0xE0, 230));
    p.setPen(ink(0.8, QColor(0xD0, 0x80, 0x10)));
    p.setBrush(QColor(0xFF, 0xC0, 0x30));
    p.drawPath(starPath(c, 46, 28, 12, -90));
    p.setBrush(QColor(0xFF, 0xD8, 0x48));
    p.drawPath(starPath(c, 38, 26, 12, -75));
    QRadialGradient disc(c - QPointF(6, 6), 32);
    disc.setColorAt(0, QColor(0xFF, 0xF6, 0xB0));
    disc.setColorAt(1, QColor(0xFF, 0xC8, 0x30));
    p.setBrush(disc);
    p.drawEllipse(c, 26, 26);
    p.setPen(ink(1.3, QColor(0xB0, 0x60, 0x10)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 14, c.y() - 8, 9, 7), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() + 5, c.y() - 8, 9, 7), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() - 10, c.y() + 2, 20, 12), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x90, 0x60, 140));
    p.drawEllipse(c + QPointF(-15, 6), 4, 3);
    p.drawEllipse(c + QPointF(15, 6), 4, 3);
    // The wall.
    p.setPen(ink(0.6, QColor(0x7A, 0x3A, 0x1A)));
    p.setBrush(QColor(0xC8, 0x6A, 0x3A));
    for (int row = 0; row < 3; ++row)
        for (int col = -1; col < 8; ++col)
            p.drawRect(QRectF(col * 16 + (row % 2) * 8, 146 + row * 8, 16, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0xA8, 0x48));
    p.drawRect(QRectF(0, 170, kPictureWidth, 6));
    // Sunflowers over the wall.
    for (const QPointF &at : {QPointF(18, 124), QPointF(44, 118), QPointF(76, 120), QPointF(100, 126)}) {
        p.setPen(ink(1.6, kLeafDark));
        p.drawLine(at, QPointF(at.x(), 150));
        p.setPen(ink(0.6, kLeafDark));
        p.setBrush(kLeaf);
        p.drawPath(leafPath(QPointF(at.x(), 142), 10, 3.5, 55));
        p.setPen(ink(0.6, QColor(0xC0, 0x80, 0x10)));
        p.setBrush(QColor(0xFF, 0xD0, 0x20));
        p.drawPath(starPath(at, 10, 6, 12));
        p.setBrush(QColor(0x6A, 0x3A, 0x14));
        p.drawEllipse(at, 4.6, 4.6);
    }
}

void drawTower(QPainter &p)
{
    // A tower on a crag, struck from the storm; its crown thrown down.
    drawCloud(p, QPointF(24, 16), 50, QColor(0x5A, 0x56, 0x66));
    drawCloud(p, QPointF(92, 26), 44, QColor(0x4A, 0x46, 0x56));
    p.setPen(ink(1.0, QColor(0x10, 0x10, 0x14)));
    p.setBrush(vertical(130, 176, QColor(0x5A, 0x52, 0x4C), QColor(0x2A, 0x24, 0x22)));
    QPainterPath crag;
    crag.moveTo(0, 176);
    crag.lineTo(10, 150);
    crag.lineTo(30, 138);
    crag.lineTo(50, 142);
    crag.lineTo(76, 136);
    crag.lineTo(96, 148);
    crag.lineTo(112, 160);
    crag.lineTo(118, 176);
    crag.closeSubpath();
    p.drawPath(crag);
    QPainterPath tower;
    tower.moveTo(40, 144);
    tower.lineTo(44, 62);
    tower.lineTo(74, 62);
    tower.lineTo(78, 144);
    tower.closeSubpath();
    p.setPen(ink(1.0));
    p.setBrush(vertical(60, 144, QColor(0xCC, 0xC4, 0xB4), QColor(0x8A, 0x82, 0x74)));
    p.drawPath(tower);
    p.setPen(ink(0.5, QColor(0x6A, 0x62, 0x56)));
    for (double y = 70; y < 144; y += 8)
        p.drawLine(QPointF(42, y), QPointF(76, y));
    // The broken battlements at the top.
    p.setPen(ink(1.0));
    p.setBrush(QColor(0xB4, 0xAC, 0x9C));
    QPainterPath top;
    top.moveTo(42, 62);
    top.lineTo(42, 52);
    top.lineTo(48, 52);
    top.lineTo(48, 57);
    top.lineTo(54, 57);
    top.lineTo(56, 50);
    top.lineTo(62, 58);
    top.lineTo(66, 54);
    top.lineTo(76, 56);
    top.lineTo(76, 62);
    top.closeSubpath();
    p.drawPath(top);
    // Flames in the windows and from the top.
    for (const QPointF &at : {QPointF(52, 82), QPointF(66, 100), QPointF(52, 118)}) {
        p.setPen(ink(0.8));
        p.setBrush(QColor(0x2A, 0x1A, 0x10));
        p.drawRect(QRectF(at.x() - 4, at.y() - 6, 8, 12));
        QPainterPath flame;
        flame.moveTo(at + QPointF(-4, 6));
        flame.cubicTo(at + QPointF(-6, -4), at + QPointF(0, -6), at + QPointF(1, -14));
        flame.cubicTo(at + QPointF(4, -6), at + QPointF(7, -2), at + QPointF(4, 6));
        flame.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(at.y() - 14, at.y() + 6, QColor(0xFF, 0xE8, 0x70), QColor(0xE8, 0x40, 0x10)));
        p.drawPath(flame);
    }
    for (int i = 0; i < 3; ++i) {
        QPainterPath flame;
        const double x = 46 + i * 12;
        flame.moveTo(x - 6, 56);
        flame.cubicTo(x - 8, 44, x, 40, x + 2, 28 + i * 4);
        flame.cubicTo(x + 5, 40, x + 9, 46, x + 6, 56);
        flame.closeSubpath();
        p.setBrush(vertical(28, 56, QColor(0xFF, 0xF0, 0x80), QColor(0xF0, 0x50, 0x10)));
        p.drawPath(flame);
    }
    // The lightning.
    QPainterPath bolt;
    bolt.moveTo(6, 0);
    bolt.lineTo(30, 26);
    bolt.lineTo(24, 28);
    bolt.lineTo(48, 48);
    bolt.lineTo(36, 34);
    bolt.lineTo(42, 32);
    bolt.lineTo(18, 0);
    bolt.closeSubpath();
    p.setPen(ink(1.0, QColor(0xE0, 0xA0, 0x10)));
    p.setBrush(QColor(0xFF, 0xF6, 0xA0));
    p.drawPath(bolt);
    p.save();
    p.translate(94, 88);
    p.rotate(34);
    drawCrown(p, QPointF(0, 0), 22, Crown::King);
    p.restore();
    for (const QPointF &at : {QPointF(24, 70), QPointF(90, 60), QPointF(30, 104), QPointF(96, 116), QPointF(18, 126)})
        drawSparkle(p, at, 4, QColor(0xFF, 0xD8, 0x40));
}

void drawWorld(QPainter &p)
{
    // A wreath round the globe, tied above and below with red ribbon.
    const QPointF c(59, 90);
    drawGlow(p, c, 60, QColor(0xFF, 0xFF, 0xFF, 150));
    const int leaves = 30;
    for (int i = 0; i < leaves; ++i) {
        const double t = 2 * M_PI * i / leaves;
        const QPointF at = c + QPointF(38 * qCos(t), 58 * qSin(t));
        const QPointF tangent(-38 * qSin(t), 58 * qCos(t));
        const double angle = qRadiansToDegrees(qAtan2(tangent.y(), tangent.x())) + 90;
        p.setPen(ink(0.6, kLeafDark));
        p.setBrush(i % 2 ? kLeaf : kLeaf.lighter(120));
        p.drawPath(leafPath(at, 11, 3.6, angle));
    }
    for (double y : {c.y() - 58, c.y() + 58}) {
        p.setPen(ink(0.8, QColor(0x7A, 0x10, 0x10)));
        p.setBrush(QColor(0xD0, 0x28, 0x28));
        p.drawPath(lemniscate(QPointF(59, y), 10).simplified());
        QPainterPath bow;
        bow.addEllipse(QPointF(59 - 5, y), 5, 3);
        bow.addEllipse(QPointF(59 + 5, y), 5, 3);
        p.drawPath(bow.simplified());
        p.drawEllipse(QPointF(59, y), 2.2, 2.2);
    }
    QRadialGradient sea(c - QPointF(8, 8), 30);
    sea.setColorAt(0, QColor(0x8A, 0xC8, 0xF4));
    sea.setColorAt(1, QColor(0x1A, 0x5A, 0xA8));
    p.setPen(ink(1.0, QColor(0x10, 0x30, 0x60)));
    p.setBrush(sea);
    p.drawEllipse(c, 24, 24);
    QPainterPath globe;
    globe.addEllipse(c, 24, 24);
    QPainterPath land;
    land.addEllipse(c + QPointF(-10, -8), 9, 11);
    land.addEllipse(c + QPointF(-4, -14), 8, 5);
    land.addEllipse(c + QPointF(10, 6), 8, 12);
    land.addEllipse(c + QPointF(16, -10), 5, 4);
    p.setPen(ink(0.6, QColor(0x2A, 0x5A, 0x1A)));
    p.setBrush(QColor(0x6A, 0xAA, 0x48));
    p.drawPath(land.simplified().intersected(globe));
    p.setPen(ink(0.6, QColor(0xFF, 0xFF, 0xFF, 150)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10, 24);
    p.drawLine(c - QPointF(24, 0), c + QPointF(24, 0));
    p.drawEllipse(QRectF(c.x() - 21, c.y() - 13, 42, 4));
    // The four corners of the world.
    for (const QPointF &at : {QPointF(12, 26), QPointF(106, 26), QPointF(12, 160), QPointF(106, 160)})
        drawSparkle(p, at, 7, QColor(0xFF, 0xF0, 0xB0));
}

void drawWheel(QPainter &p)
{
    // A wheel turning among the clouds.
    drawCloud(p, QPointF(18, 34), 34);
    drawCloud(p, QPointF(102, 40), 32);
    drawCloud(p, QPointF(16, 154), 36);
    drawCloud(p, QPointF(102, 158), 34);
    const QPointF c(59, 94);
    drawGlow(p, c, 58, QColor(0xFF, 0xF8, 0xD8, 200));
    p.setPen(ink(1.2));
    p.setBrush(vertical(40, 150, QColor(0xE4, 0x8A, 0x3A), QColor(0xA8, 0x48, 0x18)));
    p.drawEllipse(c, 44, 44);
    p.setBrush(vertical(40, 150, QColor(0xFF, 0xF0, 0xC8), QColor(0xF0, 0xD0, 0x90)));
    p.drawEllipse(c, 34, 34);
    for (int i = 0; i < 8; ++i) {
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

// In the order of the numbers on the cards.
const std::array<MajorScene, kMajorCount> kScenes{{
    {drawFool, QColor(0xF8, 0xDA, 0x60), QColor(0xFF, 0xF6, 0xD8)},
    {drawMagician, QColor(0xF4, 0xCC, 0x48), QColor(0xFC, 0xF0, 0xC8)},
    {drawHighPriestess, QColor(0x16, 0x24, 0x50), QColor(0x5A, 0x78, 0xA8)},
    {drawEmpress, QColor(0xA8, 0xD4, 0x8C), QColor(0xF6, 0xF2, 0xCC)},
    {drawEmperor, QColor(0xE0, 0x64, 0x28), QColor(0xF8, 0xC8, 0x80)},
    {drawHierophant, QColor(0x7A, 0x22, 0x24), QColor(0xE0, 0xB0, 0x70)},
    {drawLovers, QColor(0xF8, 0xD0, 0x88), QColor(0x90, 0xC6, 0xEA)},
    {drawChariot, QColor(0x22, 0x30, 0x6A), QColor(0x90, 0xA8, 0xD8)},
    {drawStrength, QColor(0xF6, 0xDA, 0x80), QColor(0xEC, 0xA0, 0x50)},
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
    {drawSun, QColor(0x7C, 0xC8, 0xF4), QColor(0xFF, 0xF2, 0xB4)},
    {drawJudgement, QColor(0x78, 0xAC, 0xDC), QColor(0xF4, 0xE6, 0xC6)},
    {drawWorld, QColor(0x6A, 0x48, 0x9A), QColor(0xC4, 0xB0, 0xE4)},
}};

} // namespace

const MajorScene &majorScene(int number)
{
    return kScenes[number];
}

} // namespace hexaloom::cards::art
