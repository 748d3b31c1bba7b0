#include "CardScenery.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace hexaloom::cards::art {

namespace {

QPainterPath disc(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

} // namespace

void drawSun(QPainter &p, QPointF c, double r)
{
    drawGlow(p, c, r * 2.4, QColor(0xFF, 0xFF, 0xE0, 220));
    p.setPen(ink(0.8, QColor(0xD0, 0x80, 0x10)));
    p.setBrush(QColor(0xFF, 0xC0, 0x30));
    p.drawPath(starPath(c, r * 1.75, r * 1.1, 12, -90));
    p.setBrush(QColor(0xFF, 0xD8, 0x48));
    p.drawPath(starPath(c, r * 1.45, r * 1.05, 12, -75));
    QRadialGradient face(c - QPointF(r * 0.25, r * 0.25), r * 1.2);
    face.setColorAt(0, QColor(0xFF, 0xF8, 0xC0));
    face.setColorAt(1, QColor(0xFF, 0xC8, 0x30));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
}

void drawMoonDisc(QPainter &p, QPointF c, double r)
{
    drawGlow(p, c, r * 2, QColor(0xF8, 0xF0, 0xC0, 170));
    p.setPen(ink(1.0, QColor(0xA8, 0x98, 0x50)));
    p.setBrush(QColor(0xF8, 0xF2, 0xC8));
    p.drawEllipse(c, r, r);
    // The lit crescent within the full disc, and a few soft seas.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE6, 0xD6, 0x8E));
    p.drawPath(disc(c, r, r).subtracted(disc(c + QPointF(r * 0.42, -r * 0.1), r * 0.86, r * 0.9)));
    p.setBrush(QColor(0xE0, 0xD4, 0x9C, 150));
    p.drawEllipse(c + QPointF(r * 0.25, -r * 0.3), r * 0.2, r * 0.16);
    p.drawEllipse(c + QPointF(r * 0.4, r * 0.3), r * 0.16, r * 0.13);
}

void drawCrescent(QPainter &p, QPointF c, double r, double turnDegrees)
{
    p.save();
    p.translate(c);
    p.rotate(turnDegrees);
    p.setPen(ink(0.8, QColor(0xA0, 0x90, 0x40)));
    p.setBrush(QColor(0xF8, 0xF0, 0xB8));
    p.drawPath(disc(QPointF(0, 0), r, r).subtracted(disc(QPointF(r * 0.45, -r * 0.15), r * 0.85, r * 0.85)));
    p.restore();
}

void drawStarBurst(QPainter &p, QPointF c, double r, int points, const QColor &fill)
{
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? (i % 4 == 0 ? r : r * 0.72) : r * 0.25;
        const double a = qDegreesToRadians(-90 + i * 180.0 / points);
        const QPointF at = c + QPointF(radius * qCos(a), radius * qSin(a));
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    p.setPen(ink(0.8, fill.darker(160)));
    p.setBrush(fill);
    p.drawPath(star);
}

void drawGround(QPainter &p, double y, const QColor &colour, double amplitude, double phase)
{
    p.setPen(ink(0.8, colour.darker(130)));
    p.setBrush(vertical(y - amplitude, kPictureHeight, colour.lighter(108), colour.darker(112)));
    p.drawPath(hillPath(y, amplitude, phase));
}

void drawWater(QPainter &p, double y, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(y, kPictureHeight, colour.lighter(120), colour.darker(115)));
    p.drawRect(QRectF(0, y, kPictureWidth, kPictureHeight - y));
    drawRipples(p, y + 5, 6, kPictureWidth - 6, colour.lighter(160));
}

void drawRipples(QPainter &p, double y, double left, double right, const QColor &colour)
{
    p.setPen(ink(0.8, colour));
    p.setBrush(Qt::NoBrush);
    int row = 0;
    for (double yy = y; yy < y + 30; yy += 7, ++row) {
        for (double x = left + (row % 2) * 9; x < right - 8; x += 19)
            p.drawArc(QRectF(x, yy, 9, 3), 0, 180 * 16);
    }
}

void drawRiver(QPainter &p, const Bank &far, const Bank &near)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0xA8, 0xE0));
    QPainterPath river;
    river.moveTo(0, far.left);
    river.cubicTo(far.bend1, far.bend2, QPointF(kPictureWidth, far.right));
    river.lineTo(kPictureWidth, near.right);
    river.cubicTo(near.bend2, near.bend1, QPointF(0, near.left));
    river.closeSubpath();
    p.drawPath(river);
}

void drawTree(QPainter &p, QPointF base, double height, const QColor &leaves, const QColor &fruit)
{
    const double w = height * 0.12;
    p.setPen(ink(0.9, kWoodDark));
    p.setBrush(vertical(base.y() - height, base.y(), kWood, kWoodDark));
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-w * 0.7, 0));
    trunk.lineTo(base + QPointF(-w * 0.4, -height * 0.55));
    trunk.lineTo(base + QPointF(w * 0.4, -height * 0.55));
    trunk.lineTo(base + QPointF(w * 0.7, 0));
    trunk.closeSubpath();
    p.drawPath(trunk);
    const QPointF crown = base + QPointF(0, -height * 0.68);
    QPainterPath top = disc(crown, height * 0.34, height * 0.3)
                           .united(disc(crown + QPointF(-height * 0.2, height * 0.08), height * 0.2, height * 0.17))
                           .united(disc(crown + QPointF(height * 0.2, height * 0.06), height * 0.2, height * 0.17));
    p.setPen(ink(0.9, leaves.darker(150)));
    p.setBrush(vertical(crown.y() - height * 0.3, crown.y() + height * 0.25, leaves.lighter(115), leaves.darker(110)));
    p.drawPath(top.simplified());
    if (fruit.isValid()) {
        p.setPen(ink(0.5, fruit.darker(150)));
        p.setBrush(fruit);
        const QPointF spots[] = {{-0.18, -0.1}, {0.12, -0.16},  {0.02, 0.04},
                                 {0.22, 0.06},  {-0.08, -0.26}, {-0.24, 0.1}};
        for (const QPointF &s : spots)
            p.drawEllipse(crown + s * height, height * 0.035, height * 0.035);
    }
}

void drawCypress(QPainter &p, QPointF base, double height, const QColor &leaves)
{
    p.setPen(ink(0.8, leaves.darker(150)));
    p.setBrush(vertical(base.y() - height, base.y(), leaves.lighter(110), leaves.darker(115)));
    QPainterPath tree;
    tree.moveTo(base);
    tree.cubicTo(base + QPointF(-height * 0.2, -height * 0.2), base + QPointF(-height * 0.1, -height * 0.8),
                 base + QPointF(0, -height));
    tree.cubicTo(base + QPointF(height * 0.1, -height * 0.8), base + QPointF(height * 0.2, -height * 0.2), base);
    p.drawPath(tree);
}

void drawFlower(QPainter &p, QPointF c, double r, const QColor &petals, const QColor &heart)
{
    p.setPen(ink(0.5, petals.darker(150)));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(i * 72.0 - 90);
        p.drawEllipse(c + QPointF(r * 0.55 * qCos(a), r * 0.55 * qSin(a)), r * 0.5, r * 0.5);
    }
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.32, r * 0.32);
}

void drawStem(QPainter &p, QPointF top, double length, double lean)
{
    p.setPen(ink(0.9, kLeafDark));
    p.setBrush(Qt::NoBrush);
    const QPointF bottom = top + QPointF(lean, length);
    p.drawLine(top, bottom);
    p.setPen(ink(0.5, kLeafDark));
    p.setBrush(kLeaf);
    p.drawPath(leafPath(top + (bottom - top) * 0.6, length * 0.35, length * 0.12, 50));
}

void drawRose(QPainter &p, QPointF c, double r, const QColor &petals)
{
    drawFlower(p, c, r, petals, kGold);
}

void drawGrassTufts(QPainter &p, double y, double left, double right, const QColor &colour, int count)
{
    p.setPen(ink(0.7, colour));
    for (int i = 0; i < count; ++i) {
        const double x = left + (right - left) * (i + 0.5) / count;
        const double yy = y + 3 * qSin(i * 2.3);
        p.drawLine(QPointF(x, yy), QPointF(x - 2, yy - 4));
        p.drawLine(QPointF(x, yy), QPointF(x + 0.5, yy - 5));
        p.drawLine(QPointF(x, yy), QPointF(x + 2.5, yy - 3.5));
    }
}

void drawCastle(QPainter &p, QPointF base, double s, const QColor &stone)
{
    p.setPen(ink(0.7, stone.darker(170)));
    p.setBrush(vertical(base.y() - s, base.y(), stone.lighter(112), stone.darker(112)));
    QPainterPath castle;
    castle.addRect(QRectF(base.x() - s * 0.5, base.y() - s * 0.45, s, s * 0.45));
    castle.addRect(QRectF(base.x() - s * 0.5, base.y() - s * 0.75, s * 0.24, s * 0.75));
    castle.addRect(QRectF(base.x() + s * 0.26, base.y() - s * 0.75, s * 0.24, s * 0.75));
    castle.addRect(QRectF(base.x() - s * 0.12, base.y() - s, s * 0.24, s));
    for (double x : {-0.5, -0.33, 0.26, 0.43})
        castle.addRect(QRectF(base.x() + x * s, base.y() - s * 0.84, s * 0.07, s * 0.1));
    castle.setFillRule(Qt::WindingFill);
    p.drawPath(castle.simplified());
    p.setBrush(stone.darker(170));
    p.drawRect(QRectF(base.x() - s * 0.06, base.y() - s * 0.18, s * 0.12, s * 0.18));
}

void drawHouse(QPainter &p, QPointF base, double s, const QColor &wall, const QColor &roof)
{
    p.setPen(ink(0.7));
    p.setBrush(wall);
    p.drawRect(QRectF(base.x() - s * 0.5, base.y() - s * 0.55, s, s * 0.55));
    QPainterPath top;
    top.moveTo(base + QPointF(-s * 0.62, -s * 0.52));
    top.lineTo(base + QPointF(0, -s));
    top.lineTo(base + QPointF(s * 0.62, -s * 0.52));
    top.closeSubpath();
    p.setBrush(roof);
    p.drawPath(top);
    p.setBrush(QColor(0xFF, 0xE8, 0x90));
    p.drawRect(QRectF(base.x() - s * 0.3, base.y() - s * 0.42, s * 0.18, s * 0.16));
    p.setBrush(kWoodDark);
    p.drawRect(QRectF(base.x() + s * 0.08, base.y() - s * 0.32, s * 0.2, s * 0.32));
}

void drawWall(QPainter &p, const QRectF &r, const QColor &brick)
{
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(ink(0.5, brick.darker(150)));
    p.setBrush(brick);
    const double h = 7;
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += h, ++row)
        for (double x = r.left() - (row % 2) * 7; x < r.right(); x += 14)
            p.drawRect(QRectF(x, y, 14, h));
    p.restore();
    p.setPen(ink(0.8, brick.darker(170)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void drawArchway(QPainter &p, const QRectF &r, const QColor &stone)
{
    p.setPen(ink(0.9, stone.darker(170)));
    p.setBrush(vertical(r.top(), r.bottom(), stone.lighter(110), stone.darker(110)));
    QPainterPath arch;
    arch.addRect(r);
    const QRectF opening = r.adjusted(r.width() * 0.22, r.height() * 0.18, -r.width() * 0.22, 0);
    arch = arch.subtracted(archPath(opening));
    p.drawPath(arch);
}

void drawThrone(QPainter &p, const QRectF &back, const QColor &colour, bool rounded)
{
    QPainterPath path;
    if (rounded) {
        path = archPath(back);
    } else {
        path.addRect(back.adjusted(0, back.height() * 0.1, 0, 0));
        path.addRect(QRectF(back.left() + back.width() * 0.12, back.top(), back.width() * 0.76, back.height() * 0.15));
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
    }
    p.setPen(ink(1.0));
    p.setBrush(vertical(back.top(), back.bottom(), colour.lighter(135), colour));
    p.drawPath(path);
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded ? archPath(back.adjusted(4, 4, -4, 0)) : QPainterPath());
    // Finials on the posts.
    p.setPen(ink(0.8));
    p.setBrush(kGold);
    if (!rounded) {
        p.drawEllipse(QPointF(back.left() + 4, back.top() + back.height() * 0.1), 4, 4);
        p.drawEllipse(QPointF(back.right() - 4, back.top() + back.height() * 0.1), 4, 4);
    } else {
        p.drawPath(starPath(QPointF(back.center().x(), back.top() + 9), 5, 2.2, 5));
    }
}

void drawSeat(QPainter &p, const QRectF &block, const QColor &colour)
{
    p.setPen(ink(0.9));
    p.setBrush(vertical(block.top(), block.bottom(), colour.lighter(120), colour.darker(115)));
    p.drawRect(block);
    p.setPen(ink(0.6, colour.darker(150)));
    p.drawLine(block.topLeft() + QPointF(0, 4), block.topRight() + QPointF(0, 4));
}

void drawTable(QPainter &p, const QRectF &top, const QColor &wood)
{
    p.setPen(ink(1.0));
    p.setBrush(vertical(top.top(), top.bottom() + 40, wood, wood.darker(150)));
    p.drawRect(QRectF(top.left() + 4, top.bottom(), 7, kPictureHeight - top.bottom()));
    p.drawRect(QRectF(top.right() - 11, top.bottom(), 7, kPictureHeight - top.bottom()));
    p.setBrush(vertical(top.top(), top.bottom(), wood.lighter(130), wood));
    p.drawRect(top);
}

void drawBed(QPainter &p, const QRectF &r, const QColor &cover)
{
    p.setPen(ink(1.0));
    p.setBrush(vertical(r.top() - 30, r.bottom(), kWoodLight, kWoodDark));
    p.drawRect(QRectF(r.left() - 4, r.top() - 24, 6, r.height() + 24));
    p.drawRect(QRectF(r.right() - 2, r.top() - 10, 6, r.height() + 10));
    p.setBrush(vertical(r.top(), r.bottom(), cover.lighter(115), cover.darker(110)));
    p.drawRect(r);
    // A quilt of squares.
    p.setPen(ink(0.5, cover.darker(140)));
    for (double x = r.left() + 10; x < r.right(); x += 10)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

void drawTomb(QPainter &p, QPointF c, double w)
{
    p.setPen(ink(0.9));
    p.setBrush(vertical(c.y() - w * 0.3, c.y() + w * 0.3, QColor(0xC8, 0xC4, 0xBC), QColor(0x8A, 0x86, 0x80)));
    p.drawRect(QRectF(c.x() - w / 2, c.y() - w * 0.2, w, w * 0.4));
    p.setPen(ink(0.6, QColor(0x6A, 0x66, 0x60)));
    p.drawLine(QPointF(c.x() - w * 0.4, c.y()), QPointF(c.x() + w * 0.4, c.y()));
}

void drawBoat(QPainter &p, QPointF c, double w, const QColor &wood)
{
    QPainterPath hull;
    hull.moveTo(c + QPointF(-w / 2, -w * 0.12));
    hull.lineTo(c + QPointF(w / 2, -w * 0.12));
    hull.quadTo(c + QPointF(w * 0.42, w * 0.12), c + QPointF(w * 0.28, w * 0.12));
    hull.lineTo(c + QPointF(-w * 0.32, w * 0.12));
    hull.quadTo(c + QPointF(-w * 0.46, w * 0.1), c + QPointF(-w / 2, -w * 0.12));
    hull.closeSubpath();
    p.setPen(ink(1.0));
    p.setBrush(vertical(c.y() - w * 0.12, c.y() + w * 0.12, wood.lighter(120), wood.darker(120)));
    p.drawPath(hull);
    p.setPen(ink(0.6, wood.darker(160)));
    p.drawLine(c + QPointF(-w * 0.44, -w * 0.02), c + QPointF(w * 0.46, -w * 0.02));
}

void drawShip(QPainter &p, QPointF c, double s, const QColor &sail)
{
    drawBoat(p, c, s, kWood);
    p.setPen(ink(0.8));
    p.drawLine(c + QPointF(0, -s * 0.12), c + QPointF(0, -s * 0.9));
    QPainterPath canvas;
    canvas.moveTo(c + QPointF(s * 0.02, -s * 0.86));
    canvas.quadTo(c + QPointF(s * 0.4, -s * 0.55), c + QPointF(s * 0.02, -s * 0.2));
    canvas.closeSubpath();
    p.setBrush(sail);
    p.drawPath(canvas);
}

void drawTent(QPainter &p, QPointF base, double s, const QColor &cloth)
{
    QPainterPath tent;
    tent.moveTo(base + QPointF(-s * 0.5, 0));
    tent.lineTo(base + QPointF(0, -s * 0.8));
    tent.lineTo(base + QPointF(s * 0.5, 0));
    tent.closeSubpath();
    p.setPen(ink(0.8));
    p.setBrush(vertical(base.y() - s * 0.8, base.y(), cloth.lighter(120), cloth.darker(110)));
    p.drawPath(tent);
    p.setBrush(cloth.darker(160));
    QPainterPath door;
    door.moveTo(base + QPointF(-s * 0.12, 0));
    door.lineTo(base + QPointF(0, -s * 0.4));
    door.lineTo(base + QPointF(s * 0.12, 0));
    door.closeSubpath();
    p.drawPath(door);
    p.setPen(ink(0.8));
    p.drawLine(base + QPointF(0, -s * 0.8), base + QPointF(0, -s * 0.95));
}

void drawBird(QPainter &p, QPointF c, double s, const QColor &colour, bool spread)
{
    QPainterPath bird;
    if (spread) {
        bird.moveTo(c + QPointF(-s, -s * 0.2));
        bird.quadTo(c + QPointF(-s * 0.5, -s * 0.7), c + QPointF(0, 0));
        bird.quadTo(c + QPointF(s * 0.5, -s * 0.7), c + QPointF(s, -s * 0.2));
        bird.quadTo(c + QPointF(s * 0.4, -s * 0.1), c + QPointF(0, s * 0.35));
        bird.quadTo(c + QPointF(-s * 0.4, -s * 0.1), c + QPointF(-s, -s * 0.2));
    } else {
        bird.addEllipse(c, s * 0.5, s * 0.32);
        bird.addEllipse(c + QPointF(s * 0.45, -s * 0.28), s * 0.24, s * 0.22);
        bird.setFillRule(Qt::WindingFill);
        bird = bird.simplified();
    }
    p.setPen(ink(0.6, colour.darker(170)));
    p.setBrush(colour);
    p.drawPath(bird);
}

void drawRainbow(QPainter &p, QPointF c, double r, double width)
{
    const QColor bands[] = {QColor(0xE8, 0x50, 0x50, 190), QColor(0xF0, 0xA0, 0x40, 190),
                            QColor(0xF0, 0xE0, 0x60, 190), QColor(0x70, 0xC0, 0x60, 190),
                            QColor(0x50, 0x90, 0xD8, 190), QColor(0x90, 0x60, 0xC0, 190)};
    p.setBrush(Qt::NoBrush);
    const double step = width / 6;
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(bands[i], step, Qt::SolidLine, Qt::FlatCap));
        const double radius = r - i * step;
        p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 0, 180 * 16);
    }
}

void drawScales(QPainter &p, QPointF pivot, double span)
{
    const double drop = span * 0.45;
    p.setPen(ink(span * 0.03, kGoldDark));
    p.drawLine(pivot - QPointF(span / 2, 0), pivot + QPointF(span / 2, 0));
    p.setPen(ink(0.8));
    p.setBrush(kGold);
    p.drawEllipse(pivot, span * 0.05, span * 0.05);
    for (int side : {-1, 1}) {
        const QPointF end = pivot + QPointF(side * span / 2, 0);
        p.setPen(ink(0.6, kGoldDark));
        p.drawLine(end, end + QPointF(-span * 0.16, drop));
        p.drawLine(end, end + QPointF(span * 0.16, drop));
        p.setPen(ink(0.8));
        p.setBrush(vertical(end.y() + drop, end.y() + drop + span * 0.1, kGoldLight, kGoldDark));
        p.drawChord(QRectF(end.x() - span * 0.19, end.y() + drop - span * 0.1, span * 0.38, span * 0.2), 180 * 16,
                    180 * 16);
    }
}

void drawKey(QPainter &p, QPointF c, double angle, const QColor &metal, double s)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(s, s);
    p.setPen(ink(1.0 / s));
    p.setBrush(metal);
    QPainterPath key;
    key.addEllipse(QPointF(0, -30), 8, 8);
    key.addRect(QRectF(-2, -22, 4, 52));
    key.addRect(QRectF(2, 18, 8, 4));
    key.addRect(QRectF(2, 25, 10, 4));
    key.setFillRule(Qt::WindingFill);
    key = key.simplified();
    key.addEllipse(QPointF(0, -30), 3.4, 3.4);
    key.setFillRule(Qt::OddEvenFill);
    p.drawPath(key);
    p.restore();
}

void drawLantern(QPainter &p, QPointF top, double s)
{
    const QPointF c = top + QPointF(0, s * 0.55);
    drawGlow(p, c, s * 1.6, QColor(0xFF, 0xE8, 0x90, 200));
    p.setPen(ink(0.8));
    p.setBrush(kGoldDark);
    QPainterPath cap;
    cap.moveTo(top + QPointF(-s * 0.3, s * 0.2));
    cap.lineTo(top + QPointF(-s * 0.15, 0));
    cap.lineTo(top + QPointF(s * 0.15, 0));
    cap.lineTo(top + QPointF(s * 0.3, s * 0.2));
    cap.closeSubpath();
    p.drawPath(cap);
    QRadialGradient light(c, s * 0.5);
    light.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
    light.setColorAt(1, QColor(0xFF, 0xD8, 0x60));
    p.setBrush(light);
    p.drawRect(QRectF(top.x() - s * 0.3, top.y() + s * 0.2, s * 0.6, s * 0.75));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(starPath(c + QPointF(0, s * 0.02), s * 0.22, s * 0.11, 6));
    p.setPen(ink(0.8));
    p.setBrush(kGoldDark);
    p.drawRect(QRectF(top.x() - s * 0.35, top.y() + s * 0.95, s * 0.7, s * 0.12));
}

void drawFlame(QPainter &p, QPointF base, double w, double h)
{
    QPainterPath flame;
    flame.moveTo(base + QPointF(-w / 2, 0));
    flame.cubicTo(base + QPointF(-w * 0.8, -h * 0.5), base + QPointF(0, -h * 0.6), base + QPointF(w * 0.1, -h));
    flame.cubicTo(base + QPointF(w * 0.4, -h * 0.6), base + QPointF(w * 0.8, -h * 0.4), base + QPointF(w / 2, 0));
    flame.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(base.y() - h, base.y(), QColor(0xFF, 0xF0, 0x80), QColor(0xF0, 0x50, 0x10)));
    p.drawPath(flame);
}

void drawTorch(QPainter &p, QPointF grip, double length, double angle)
{
    const QPointF dir(qSin(qDegreesToRadians(angle)), -qCos(qDegreesToRadians(angle)));
    const QPointF head = grip + dir * (length * 0.6);
    const QPointF tail = grip - dir * (length * 0.4);
    p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, head);
    p.setPen(QPen(kWood, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, head);
    drawFlame(p, head + QPointF(0, 2), 7, 14);
}

void drawScroll(QPainter &p, QPointF c, double w, double h)
{
    p.setPen(ink(0.9));
    p.setBrush(QColor(0xFC, 0xF4, 0xDC));
    p.drawRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    p.setBrush(QColor(0xE4, 0xD4, 0xAC));
    p.drawEllipse(QPointF(c.x() - w / 2, c.y()), h * 0.16, h * 0.55);
    p.drawEllipse(QPointF(c.x() + w / 2, c.y()), h * 0.16, h * 0.55);
    p.setPen(ink(0.6, QColor(0x8A, 0x7A, 0x5A)));
    for (double y = c.y() - h * 0.22; y <= c.y() + h * 0.25; y += h * 0.24)
        p.drawLine(QPointF(c.x() - w * 0.3, y), QPointF(c.x() + w * 0.3, y));
}

void drawRain(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.setPen(ink(0.8, colour));
    int i = 0;
    for (double y = r.top(); y < r.bottom(); y += 9) {
        for (double x = r.left() + (i++ % 2) * 5; x < r.right(); x += 10)
            p.drawLine(QPointF(x, y), QPointF(x - 2, y + 5));
    }
}

void drawBanner(QPainter &p, QPointF top, double w, double h, const QColor &cloth, bool cross)
{
    p.setPen(ink(0.9));
    p.setBrush(cloth);
    QPainterPath flag;
    flag.moveTo(top);
    flag.lineTo(top + QPointF(w, h * 0.1));
    flag.quadTo(top + QPointF(w * 0.8, h * 0.5), top + QPointF(w, h * 0.9));
    flag.lineTo(top + QPointF(0, h));
    flag.closeSubpath();
    p.drawPath(flag);
    if (cross) {
        p.setPen(QPen(QColor(0xC0, 0x20, 0x28), h * 0.14, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(top + QPointF(w * 0.42, h * 0.14), top + QPointF(w * 0.42, h * 0.88));
        p.drawLine(top + QPointF(w * 0.1, h * 0.5), top + QPointF(w * 0.78, h * 0.5));
    }
}

void drawTrumpet(QPainter &p, QPointF mouthpiece, double length, double angle)
{
    p.save();
    p.translate(mouthpiece);
    p.rotate(angle);
    QPainterPath horn;
    horn.moveTo(0, -length * 0.02);
    horn.lineTo(length * 0.8, -length * 0.04);
    horn.cubicTo(length * 0.9, -length * 0.05, length * 0.95, -length * 0.15, length, -length * 0.18);
    horn.lineTo(length, length * 0.18);
    horn.cubicTo(length * 0.95, length * 0.15, length * 0.9, length * 0.05, length * 0.8, length * 0.04);
    horn.lineTo(0, length * 0.02);
    horn.closeSubpath();
    p.setPen(ink(0.9));
    p.setBrush(vertical(-length * 0.2, length * 0.2, kGoldLight, kGold));
    p.drawPath(horn);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(length, 0), length * 0.04, length * 0.18);
    p.restore();
}

void drawGlobe(QPainter &p, QPointF c, double r)
{
    QRadialGradient sea(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    sea.setColorAt(0, QColor(0x8A, 0xC8, 0xF4));
    sea.setColorAt(1, QColor(0x1A, 0x5A, 0xA8));
    p.setPen(ink(0.9, QColor(0x10, 0x30, 0x60)));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    QPainterPath land = disc(c + QPointF(-r * 0.4, -r * 0.3), r * 0.38, r * 0.45)
                            .united(disc(c + QPointF(r * 0.4, r * 0.25), r * 0.32, r * 0.5));
    p.setPen(ink(0.5, QColor(0x2A, 0x5A, 0x1A)));
    p.setBrush(QColor(0x6A, 0xAA, 0x48));
    p.drawPath(land.intersected(disc(c, r, r)));
}

} // namespace hexaloom::cards::art
