#include "CardShapes.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace hexaloom::cards::art {

Palette suitPalette(Suit suit)
{
    switch (suit) {
    case Suit::Cups:
        return {QColor(0x1C, 0x3C, 0x70), QColor(0x2E, 0x6C, 0xB4), QColor(0xE2, 0xEC, 0xF6), QColor(0x9C, 0xC4, 0xEA)};
    case Suit::Pentacles:
        return {QColor(0x22, 0x4C, 0x2A), QColor(0x3C, 0x86, 0x46), QColor(0xE6, 0xF0, 0xDA), QColor(0xB4, 0xD6, 0x96)};
    case Suit::Swords:
        return {QColor(0x30, 0x36, 0x40), QColor(0x66, 0x72, 0x84), QColor(0xEC, 0xEE, 0xF2), QColor(0xC4, 0xCC, 0xDA)};
    case Suit::Wands:
        return {QColor(0x6C, 0x22, 0x10), QColor(0xC0, 0x4C, 0x26), QColor(0xFA, 0xE8, 0xD6), QColor(0xF4, 0xB8, 0x80)};
    }
    return {};
}

// ---------------------------------------------------------------------------
// Shapes shared by many cards.

QPen ink(double width, const QColor &colour)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double angle = qDegreesToRadians(turnDegrees + i * 180.0 / points);
        const QPointF at = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(QPointF c, double s)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() + 0.48 * s);
    path.cubicTo(c.x() - 0.62 * s, c.y() + 0.02 * s, c.x() - 0.52 * s, c.y() - 0.56 * s, c.x(), c.y() - 0.22 * s);
    path.cubicTo(c.x() + 0.52 * s, c.y() - 0.56 * s, c.x() + 0.62 * s, c.y() + 0.02 * s, c.x(), c.y() + 0.48 * s);
    path.closeSubpath();
    return path;
}

QPainterPath leafPath(QPointF base, double length, double width, double angleDegrees)
{
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angleDegrees);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(width, -length * 0.5, 0, -length);
    leaf.quadTo(-width, -length * 0.5, 0, 0);
    return t.map(leaf);
}

// A round-topped window: the shape every scene is painted into.
QPainterPath archPath(const QRectF &r)
{
    const double radius = r.width() / 2;
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -180);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

QLinearGradient vertical(double top, double bottom, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient steelAcross(double left, double right, double middle)
{
    QLinearGradient steel(left, 0, right, 0);
    steel.setColorAt(0, kSteelLight);
    steel.setColorAt(middle, kSteel);
    steel.setColorAt(1, kSteelDark);
    return steel;
}

void drawRays(QPainter &p, QPointF c, double r0, double r1, int count, const QColor &colour, double width,
              double turnDegrees)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const double a = qDegreesToRadians(turnDegrees + i * 360.0 / count);
        p.drawLine(c + QPointF(r0 * qCos(a), r0 * qSin(a)), c + QPointF(r1 * qCos(a), r1 * qSin(a)));
    }
}

void drawGlow(QPainter &p, QPointF c, double radius, QColor colour)
{
    QRadialGradient g(c, radius);
    g.setColorAt(0, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

void drawCloud(QPainter &p, QPointF c, double w, const QColor &fill)
{
    QPainterPath cloud;
    cloud.addEllipse(c + QPointF(-0.28 * w, 0.02 * w), 0.24 * w, 0.16 * w);
    cloud.addEllipse(c + QPointF(0.0, -0.06 * w), 0.26 * w, 0.22 * w);
    cloud.addEllipse(c + QPointF(0.28 * w, 0.03 * w), 0.22 * w, 0.15 * w);
    cloud.addRoundedRect(QRectF(c.x() - 0.45 * w, c.y(), 0.9 * w, 0.14 * w), 0.07 * w, 0.07 * w);
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();
    p.setPen(ink(0.8, fill.darker(135)));
    p.setBrush(fill);
    p.drawPath(cloud);
}

void drawSmallStar(QPainter &p, QPointF c, double r, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(starPath(c, r, r * 0.42, 5));
}

void drawSparkle(QPainter &p, QPointF c, double r, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(starPath(c, r, r * 0.22, 4, 0));
}

QPainterPath hillPath(double y, double amplitude, double phase, double width, double bottom)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    path.lineTo(0, y);
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double x = width * i / steps;
        path.lineTo(x, y - amplitude * qSin(phase + x / width * 2 * M_PI));
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath mountainPath(const std::initializer_list<QPointF> &peaks, double bottom)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    for (const QPointF &at : peaks)
        path.lineTo(at);
    path.lineTo(kPictureWidth, bottom);
    path.closeSubpath();
    return path;
}

// A crown standing on its band, the band's centre at `base`.
void drawCrown(QPainter &p, QPointF base, double w, Crown kind)
{
    const double h = w * (kind == Crown::Queen ? 0.55 : 0.7);
    const double x0 = base.x() - w / 2;
    const double y0 = base.y();
    QPainterPath crown;
    crown.moveTo(x0, y0);
    if (kind == Crown::Queen) {
        // Rounded fleurons.
        crown.lineTo(x0, y0 - h * 0.55);
        for (int i = 0; i < 4; ++i) {
            const double a = x0 + w * i / 4.0;
            crown.quadTo(a + w / 8.0, y0 - h * 1.25, a + w / 4.0, y0 - h * 0.55);
        }
    } else {
        crown.lineTo(x0 - w * 0.04, y0 - h);
        const int points = 5;
        for (int i = 0; i < points - 1; ++i) {
            const double a = x0 + w * (i + 0.5) / (points - 1);
            crown.lineTo(a, y0 - h * (i % 2 == 0 ? 0.45 : 0.5));
            crown.lineTo(x0 + w * (i + 1.0) / (points - 1) + (i == points - 2 ? w * 0.04 : 0),
                         y0 - h * (i == 1 ? 1.2 : 1.0));
        }
    }
    crown.lineTo(x0 + w, y0);
    crown.closeSubpath();
    if (kind == Crown::Imperial) {
        // An arch over the top with a cross.
        p.setPen(ink(1.2, kGoldDark));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x0 + w * 0.15, y0 - h * 1.45, w * 0.7, h * 1.1), 20 * 16, 140 * 16);
        p.drawLine(QPointF(base.x(), y0 - h * 1.45), QPointF(base.x(), y0 - h * 1.75));
        p.drawLine(QPointF(base.x() - w * 0.08, y0 - h * 1.62), QPointF(base.x() + w * 0.08, y0 - h * 1.62));
    }
    p.setPen(ink(0.9, kGoldDark));
    p.setBrush(vertical(y0 - h, y0, kGoldLight, kGold));
    p.drawPath(crown);
    p.setBrush(kGold.darker(110));
    p.drawRect(QRectF(x0, y0 - h * 0.22, w, h * 0.22));
    // Jewels on the band.
    p.setPen(Qt::NoPen);
    const QColor jewels[] = {QColor(0xC0, 0x20, 0x30), QColor(0x20, 0x60, 0xC0), QColor(0xC0, 0x20, 0x30)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(jewels[i]);
        p.drawEllipse(QPointF(x0 + w * (0.25 + 0.25 * i), y0 - h * 0.11), w * 0.05, w * 0.05);
    }
}

// ---------------------------------------------------------------------------
// The four suit symbols, each in a box `h` high centred on `c`.

void drawCup(QPainter &p, QPointF c, double h, const Palette &pal)
{
    p.save();
    p.translate(c);
    p.scale(h, h);
    const double line = 1.0 / h;
    QLinearGradient metal(-0.4, 0, 0.4, 0);
    metal.setColorAt(0, kGoldDark);
    metal.setColorAt(0.3, kGoldLight);
    metal.setColorAt(0.65, kGold);
    metal.setColorAt(1, kGoldDark);
    QPainterPath bowl;
    bowl.moveTo(-0.36, -0.44);
    bowl.lineTo(0.36, -0.44);
    bowl.cubicTo(0.37, -0.12, 0.2, 0.05, 0.06, 0.08);
    bowl.lineTo(-0.06, 0.08);
    bowl.cubicTo(-0.2, 0.05, -0.37, -0.12, -0.36, -0.44);
    bowl.closeSubpath();
    QPainterPath foot;
    foot.moveTo(-0.05, 0.2);
    foot.lineTo(-0.05, 0.3);
    foot.cubicTo(-0.1, 0.4, -0.28, 0.4, -0.28, 0.47);
    foot.lineTo(0.28, 0.47);
    foot.cubicTo(0.28, 0.4, 0.1, 0.4, 0.05, 0.3);
    foot.lineTo(0.05, 0.2);
    foot.closeSubpath();
    p.setPen(QPen(kInk, 1.1 * line));
    p.setBrush(metal);
    p.drawRect(QRectF(-0.045, 0.06, 0.09, 0.18));
    p.drawPath(foot);
    p.drawEllipse(QPointF(0, 0.17), 0.1, 0.045);
    p.drawPath(bowl);
    // A band of the suit's colour round the bowl, and the water at the brim.
    p.setPen(Qt::NoPen);
    p.setBrush(pal.main);
    QPainterPath band;
    band.addRect(QRectF(-0.4, -0.33, 0.8, 0.07));
    p.drawPath(band.intersected(bowl));
    p.setPen(QPen(kInk, 1.0 * line));
    QLinearGradient water(0, -0.5, 0, -0.38);
    water.setColorAt(0, pal.sky.lighter(115));
    water.setColorAt(1, pal.main);
    p.setBrush(water);
    p.drawEllipse(QPointF(0, -0.44), 0.36, 0.065);
    p.restore();
}

void drawPentacle(QPainter &p, QPointF c, double h, const Palette &pal)
{
    p.save();
    p.translate(c);
    p.scale(h, h);
    const double line = 1.0 / h;
    QRadialGradient metal(QPointF(-0.14, -0.16), 0.62);
    metal.setColorAt(0, kGoldLight);
    metal.setColorAt(0.55, kGold);
    metal.setColorAt(1, kGoldDark);
    p.setPen(QPen(kInk, 1.1 * line));
    p.setBrush(metal);
    p.drawEllipse(QPointF(0, 0), 0.48, 0.48);
    p.setPen(QPen(kGoldDark, 1.0 * line));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 0.4, 0.4);
    p.setPen(QPen(kInk, 0.9 * line, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(pal.main);
    p.drawPath(starPath(QPointF(0, 0.01), 0.36, 0.145, 5));
    p.restore();
}

void drawSword(QPainter &p, QPointF c, double h, double angle, const QColor &grip)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(h, h);
    const double line = 1.0 / h;
    QLinearGradient steel(-0.05, 0, 0.05, 0);
    steel.setColorAt(0, kSteelLight);
    steel.setColorAt(0.48, kSteel);
    steel.setColorAt(0.52, kSteelDark.lighter(130));
    steel.setColorAt(1, kSteel);
    QPainterPath blade;
    blade.moveTo(0, -0.5);
    blade.lineTo(0.045, -0.41);
    blade.lineTo(0.04, 0.19);
    blade.lineTo(-0.04, 0.19);
    blade.lineTo(-0.045, -0.41);
    blade.closeSubpath();
    p.setPen(QPen(kInk, 1.0 * line));
    p.setBrush(steel);
    p.drawPath(blade);
    p.setPen(QPen(kSteelDark, 0.7 * line));
    p.drawLine(QPointF(0, -0.38), QPointF(0, 0.16));
    // Guard, grip and pommel.
    QPainterPath guard;
    guard.moveTo(-0.16, 0.17);
    guard.quadTo(0, 0.215, 0.16, 0.17);
    guard.lineTo(0.16, 0.22);
    guard.quadTo(0, 0.255, -0.16, 0.22);
    guard.closeSubpath();
    p.setPen(QPen(kInk, 1.0 * line));
    p.setBrush(vertical(0.17, 0.25, kGoldLight, kGold));
    p.drawPath(guard);
    p.setBrush(grip);
    p.drawRoundedRect(QRectF(-0.032, 0.24, 0.064, 0.17), 0.02, 0.02);
    p.setPen(QPen(grip.lighter(160), 0.6 * line));
    for (double y = 0.27; y < 0.4; y += 0.035)
        p.drawLine(QPointF(-0.03, y), QPointF(0.03, y + 0.018));
    p.setPen(QPen(kInk, 1.0 * line));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0, 0.452), 0.045, 0.045);
    p.restore();
}

void drawWand(QPainter &p, QPointF c, double h, double angle, double slim)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(h * slim, h);
    const double line = 1.0 / h;
    // Leaves sprouting from the living wood, behind and in front of the staff.
    p.setPen(QPen(kLeafDark, 0.7 * line));
    p.setBrush(kLeaf);
    p.drawPath(leafPath(QPointF(-0.02, -0.3), 0.15, 0.05, -55));
    p.drawPath(leafPath(QPointF(0.02, -0.12), 0.13, 0.045, 60));
    p.drawPath(leafPath(QPointF(0.0, -0.44), 0.12, 0.04, 25));
    QLinearGradient wood(-0.05, 0, 0.05, 0);
    wood.setColorAt(0, kWoodLight);
    wood.setColorAt(0.45, kWood);
    wood.setColorAt(1, kWoodDark);
    QPainterPath staff;
    staff.moveTo(-0.04, -0.47);
    staff.quadTo(0, -0.5, 0.04, -0.47);
    staff.lineTo(0.05, 0.47);
    staff.quadTo(0, 0.5, -0.05, 0.47);
    staff.closeSubpath();
    p.setPen(QPen(kInk, 1.0 * line));
    p.setBrush(wood);
    p.drawPath(staff);
    // Knots and the stubs of cut branches.
    p.setPen(QPen(kWoodDark, 0.8 * line));
    p.setBrush(kWoodDark.lighter(120));
    p.drawEllipse(QPointF(0.005, 0.08), 0.018, 0.03);
    p.drawEllipse(QPointF(-0.01, 0.3), 0.015, 0.025);
    p.drawLine(QPointF(0.045, -0.22), QPointF(0.085, -0.26));
    p.drawLine(QPointF(-0.045, 0.18), QPointF(-0.08, 0.14));
    p.setPen(QPen(kLeafDark, 0.7 * line));
    p.setBrush(kLeaf.lighter(115));
    p.drawPath(leafPath(QPointF(-0.03, -0.2), 0.13, 0.045, -70));
    p.restore();
}

void drawSuitSymbol(QPainter &p, Suit suit, QPointF c, double h, double angle)
{
    const Palette pal = suitPalette(suit);
    switch (suit) {
    case Suit::Cups: drawCup(p, c, h, pal); break;
    case Suit::Pentacles: drawPentacle(p, c, h, pal); break;
    case Suit::Swords: drawSword(p, c, h, angle); break;
    case Suit::Wands: drawWand(p, c, h, angle); break;
    }
}

bool isTall(Suit suit)
{
    return suit == Suit::Swords || suit == Suit::Wands;
}

QPainterPath lemniscate(QPointF c, double a)
{
    QPainterPath path;
    const int steps = 72;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * M_PI * i / steps;
        const double d = 1 + qSin(t) * qSin(t);
        const QPointF at = c + QPointF(a * qCos(t) / d, a * qSin(t) * qCos(t) / d);
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    return path;
}

void drawPillar(QPainter &p, const QRectF &shaft, const QColor &stone)
{
    QLinearGradient g(shaft.left(), 0, shaft.right(), 0);
    g.setColorAt(0, stone.lighter(125));
    g.setColorAt(0.6, stone);
    g.setColorAt(1, stone.darker(140));
    p.setPen(ink(0.9));
    p.setBrush(g);
    p.drawRect(shaft);
    p.drawRect(QRectF(shaft.left() - 3, shaft.top() - 6, shaft.width() + 6, 6));
    p.drawRect(QRectF(shaft.left() - 3, shaft.bottom(), shaft.width() + 6, 6));
}

} // namespace hexaloom::cards::art
