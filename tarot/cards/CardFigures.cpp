#include "CardFigures.h"

#include <algorithm>
#include <array>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace hexaloom::cards::art {

QPointF direction(double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return QPointF(qSin(a), qCos(a));
}

namespace {

// A figure's proportions, as parts of its standing height: a head a little
// large for the body, so that faces still read on a small card.
constexpr double kHeadRadius = 0.082;
constexpr double kHeadUp = 0.435; // from the hips to the head's centre
constexpr double kNeckUp = 0.35;
constexpr double kShoulderUp = 0.325;
constexpr double kShoulderHalf = 0.1;
constexpr double kHipHalf = 0.05;
constexpr double kUpperArm = 0.16;
constexpr double kForearm = 0.15;
constexpr double kThigh = 0.245;
constexpr double kShin = 0.235;
constexpr double kSeatedThigh = 0.09; // seen end on, coming towards us
constexpr double kArmWidth = 0.062;
constexpr double kLegWidth = 0.072;
constexpr double kHandRadius = 0.03;

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// A limb: a thick stroke in its colour inside a thin dark outline.
void drawLimb(QPainter &p, const QPolygonF &joints, double width, const QColor &colour, double outline)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(joints);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(joints);
}

QLinearGradient across(double left, double right, const QColor &c)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, c.lighter(122));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(135));
    return g;
}

// ---------------------------------------------------------------------------
// The head, in two passes: what lies behind the head and shoulders (long hair,
// a hood, a veil, a halo), then the face and what sits on it.

void drawHeadBack(QPainter &p, QPointF c, double r, const Face &face, Hat hat, const QColor &hatColour)
{
    const double line = std::max(0.5, r * 0.1);
    if (hat == Hat::Hood) {
        QPainterPath hood = ellipse(c + QPointF(0, 0.12 * r), 1.3 * r, 1.38 * r);
        QPainterPath fall;
        fall.moveTo(c + QPointF(-1.25 * r, 0.3 * r));
        fall.lineTo(c + QPointF(-1.5 * r, 2.1 * r));
        fall.lineTo(c + QPointF(1.5 * r, 2.1 * r));
        fall.lineTo(c + QPointF(1.25 * r, 0.3 * r));
        fall.closeSubpath();
        p.setPen(ink(line));
        p.setBrush(vertical(c.y() - r, c.y() + 2 * r, hatColour.lighter(115), hatColour.darker(120)));
        p.drawPath(hood.united(fall));
        return;
    }
    if (hat == Hat::Veil) {
        QPainterPath veil;
        veil.addRoundedRect(QRectF(c.x() - 1.3 * r, c.y() - 1.15 * r, 2.6 * r, 3.9 * r), 1.1 * r, 1.1 * r);
        p.setPen(ink(line));
        p.setBrush(vertical(c.y() - r, c.y() + 3 * r, hatColour.lighter(110), hatColour.darker(115)));
        p.drawPath(veil);
    }
    if (face.style == Hair::Long && hat != Hat::Helm) {
        QPainterPath locks;
        locks.addRoundedRect(QRectF(c.x() - 1.08 * r, c.y() - 0.95 * r, 2.16 * r, 3.0 * r), 0.95 * r, 0.95 * r);
        p.setPen(ink(line, face.hair.darker(160)));
        p.setBrush(vertical(c.y() - r, c.y() + 2 * r, face.hair.lighter(112), face.hair.darker(112)));
        p.drawPath(locks);
    }
}

void drawHair(QPainter &p, QPointF c, double r, const Face &face)
{
    const double line = std::max(0.45, r * 0.09);
    p.setPen(ink(line, face.hair.darker(160)));
    p.setBrush(vertical(c.y() - r, c.y() + r, face.hair.lighter(118), face.hair));
    const QPointF window = c + QPointF(face.look * 0.08 * r, 0.32 * r);
    switch (face.style) {
    case Hair::Bald:
        p.drawEllipse(c + QPointF(-0.8 * r, 0.05 * r), 0.2 * r, 0.34 * r);
        p.drawEllipse(c + QPointF(0.8 * r, 0.05 * r), 0.2 * r, 0.34 * r);
        return;
    case Hair::Cropped:
        p.drawPath(ellipse(c + QPointF(0, -0.1 * r), 0.93 * r, 0.96 * r)
                       .subtracted(ellipse(window + QPointF(0, -0.08 * r), 0.86 * r, 1.0 * r)));
        return;
    default: break;
    }
    QPainterPath cap =
        ellipse(c + QPointF(0, -0.12 * r), 0.97 * r, 1.0 * r).subtracted(ellipse(window, 0.8 * r, 0.95 * r));
    if (face.style == Hair::Long) {
        cap = cap.united(ellipse(c + QPointF(-0.8 * r, 0.45 * r), 0.24 * r, 0.75 * r))
                  .united(ellipse(c + QPointF(0.8 * r, 0.45 * r), 0.24 * r, 0.75 * r));
    } else if (face.style == Hair::Curly) {
        for (int i = 0; i < 7; ++i) {
            const double a = qDegreesToRadians(190.0 + i * 160.0 / 6);
            cap = cap.united(ellipse(c + QPointF(0.92 * r * qCos(a), -0.1 * r + 0.95 * r * qSin(a)), 0.3 * r, 0.3 * r));
        }
    } else if (face.style == Hair::Bun) {
        cap = cap.united(ellipse(c + QPointF(0, -1.05 * r), 0.4 * r, 0.34 * r));
    }
    p.drawPath(cap);
}

void drawBeard(QPainter &p, QPointF c, double r, const Face &face)
{
    if (face.beard == Beard::None)
        return;
    const double line = std::max(0.45, r * 0.09);
    const double x = face.look * 0.1 * r;
    QPainterPath beard;
    beard.moveTo(c + QPointF(-0.84 * r, 0.0));
    const double depth = face.beard == Beard::Short ? 1.1 : face.beard == Beard::Long ? 2.0 : 1.6;
    const double width = face.beard == Beard::Full ? 1.05 : 0.8;
    beard.cubicTo(c + QPointF(-0.9 * r, 0.7 * r), c + QPointF(x - width * r, depth * r),
                  c + QPointF(x, depth * r + (face.beard == Beard::Long ? 0.1 * r : 0)));
    beard.cubicTo(c + QPointF(x + width * r, depth * r), c + QPointF(0.9 * r, 0.7 * r), c + QPointF(0.84 * r, 0));
    // The lips show through.
    beard.quadTo(c + QPointF(x, 0.5 * r), c + QPointF(-0.84 * r, 0));
    beard.closeSubpath();
    p.setPen(ink(line, face.hair.darker(160)));
    p.setBrush(vertical(c.y(), c.y() + depth * r, face.hair, face.hair.darker(112)));
    p.drawPath(beard);
    // The moustache.
    p.drawEllipse(c + QPointF(x - 0.2 * r, 0.42 * r), 0.26 * r, 0.12 * r);
    p.drawEllipse(c + QPointF(x + 0.2 * r, 0.42 * r), 0.26 * r, 0.12 * r);
}

void drawFeatures(QPainter &p, QPointF c, double r, const Face &face)
{
    const double look = face.look * 0.25 * r;
    const double eyeY = c.y() + 0.06 * r;
    const double fine = std::max(0.4, r * 0.08);
    const QColor lineColour = face.eyes == Eyes::Sockets ? QColor(0x50, 0x44, 0x3A) : kSkinLine;
    if (face.young) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0x90, 0x80, 70));
        p.drawEllipse(c + QPointF(-0.5 * r + look * 0.5, 0.4 * r), 0.18 * r, 0.13 * r);
        p.drawEllipse(c + QPointF(0.5 * r + look * 0.5, 0.4 * r), 0.18 * r, 0.13 * r);
    }
    for (int side : {-1, 1}) {
        const QPointF eye(c.x() + side * 0.32 * r + look, eyeY);
        switch (face.eyes) {
        case Eyes::Open:
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(eye, std::max(0.42, 0.1 * r), std::max(0.5, 0.13 * r));
            break;
        case Eyes::Closed:
            p.setPen(ink(fine, kInk));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(eye.x() - 0.17 * r, eye.y() - 0.12 * r, 0.34 * r, 0.22 * r), 200 * 16, 140 * 16);
            break;
        case Eyes::Down:
            p.setPen(ink(fine, kInk));
            p.drawLine(eye + QPointF(-0.15 * r, -0.02 * r), eye + QPointF(0.15 * r, -0.02 * r));
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(eye + QPointF(0, 0.06 * r), std::max(0.35, 0.08 * r), std::max(0.3, 0.06 * r));
            break;
        case Eyes::Sockets:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2A, 0x1E, 0x26));
            p.drawEllipse(eye + QPointF(0, -0.02 * r), 0.2 * r, 0.23 * r);
            break;
        }
        // Brows: a level line; an older face carries them a little lower and heavier.
        if (r >= 4.5 && face.eyes != Eyes::Sockets) {
            const QColor brow = face.lined ? face.hair.darker(120) : face.hair.darker(140);
            p.setPen(ink(fine * (face.lined ? 1.3 : 1.0), brow));
            const double y = eyeY - (face.lined ? 0.24 : 0.3) * r;
            p.drawLine(QPointF(eye.x() - 0.16 * r, y + side * 0.0), QPointF(eye.x() + 0.16 * r, y - 0.03 * r));
        }
    }
    if (face.lined && r >= 4.5) {
        p.setPen(ink(fine * 0.8, lineColour));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 0.35 * r + look, c.y() - 0.62 * r, 0.7 * r, 0.2 * r), 20 * 16, 140 * 16);
    }
    // Nose and mouth.
    if (face.eyes == Eyes::Sockets) {
        QPainterPath nose;
        nose.moveTo(c + QPointF(look, 0.22 * r));
        nose.lineTo(c + QPointF(look - 0.12 * r, 0.45 * r));
        nose.lineTo(c + QPointF(look + 0.12 * r, 0.45 * r));
        nose.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2A, 0x1E, 0x26));
        p.drawPath(nose);
        p.setPen(ink(fine, QColor(0x50, 0x44, 0x3A)));
        p.drawLine(c + QPointF(look - 0.3 * r, 0.66 * r), c + QPointF(look + 0.3 * r, 0.66 * r));
        for (int i = -2; i <= 2; ++i)
            p.drawLine(c + QPointF(look + i * 0.12 * r, 0.58 * r), c + QPointF(look + i * 0.12 * r, 0.76 * r));
        return;
    }
    if (r >= 4.5) {
        p.setPen(ink(fine, lineColour));
        p.drawLine(c + QPointF(look * 1.3, 0.16 * r), c + QPointF(look * 1.3 + face.look * 0.08 * r, 0.38 * r));
    }
    const QPointF mouth = c + QPointF(look * 0.9, 0.6 * r);
    const QColor lips(0xA8, 0x48, 0x44);
    const double w = 0.17 * r;
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(fine * 1.1, lips));
    switch (face.mouth) {
    case Mouth::Calm: p.drawLine(mouth - QPointF(w, 0), mouth + QPointF(w, 0)); break;
    case Mouth::Smile:
        p.drawArc(QRectF(mouth.x() - w * 1.2, mouth.y() - 0.18 * r, w * 2.4, 0.26 * r), 200 * 16, 140 * 16);
        break;
    case Mouth::Sad: p.drawArc(QRectF(mouth.x() - w, mouth.y(), w * 2, 0.22 * r), 30 * 16, 120 * 16); break;
    case Mouth::Open:
        p.setPen(Qt::NoPen);
        p.setBrush(lips.darker(130));
        p.drawEllipse(mouth, 0.12 * r, 0.14 * r);
        break;
    }
}

void drawBlindfold(QPainter &p, QPointF c, double r)
{
    const double line = std::max(0.45, r * 0.09);
    p.setPen(ink(line));
    p.setBrush(QColor(0xFA, 0xF8, 0xF0));
    QPainterPath band;
    band.addRect(QRectF(c.x() - 0.95 * r, c.y() - 0.14 * r, 1.9 * r, 0.36 * r));
    p.drawPath(band.intersected(ellipse(c, 0.95 * r, 1.05 * r)));
    // The knot's ends at one side.
    p.drawPath(leafPath(c + QPointF(0.88 * r, 0.05 * r), 0.7 * r, 0.16 * r, 130));
    p.drawPath(leafPath(c + QPointF(0.88 * r, 0.05 * r), 0.6 * r, 0.14 * r, 160));
}

void drawHatFront(QPainter &p, QPointF c, double r, const Face &face, Hat hat, const QColor &colour)
{
    const double line = std::max(0.5, r * 0.1);
    switch (hat) {
    case Hat::None: return;
    case Hat::Crown: drawCrown(p, c + QPointF(0, -0.7 * r), 1.8 * r, Crown::King); return;
    case Hat::QueenCrown: drawCrown(p, c + QPointF(0, -0.74 * r), 1.6 * r, Crown::Queen); return;
    case Hat::Imperial: drawCrown(p, c + QPointF(0, -0.7 * r), 1.8 * r, Crown::Imperial); return;
    case Hat::Hood: {
        const QPainterPath rim =
            ellipse(c + QPointF(0, 0.1 * r), 1.22 * r, 1.3 * r)
                .subtracted(ellipse(c + QPointF(face.look * 0.06 * r, 0.24 * r), 0.9 * r, 1.0 * r));
        p.setPen(ink(line));
        p.setBrush(vertical(c.y() - r, c.y() + r, colour.lighter(112), colour.darker(110)));
        p.drawPath(rim);
        return;
    }
    case Hat::Cap: {
        p.setPen(ink(line * 0.8, kLeafDark));
        p.setBrush(kLeaf.lighter(125));
        p.drawPath(leafPath(c + QPointF(0.5 * r, -0.95 * r), 1.5 * r, 0.35 * r, 35));
        p.setPen(ink(line));
        p.setBrush(vertical(c.y() - 1.3 * r, c.y() - 0.4 * r, colour.lighter(120), colour.darker(110)));
        p.drawEllipse(c + QPointF(0.12 * r, -0.82 * r), 1.08 * r, 0.46 * r);
        p.setBrush(colour.darker(125));
        p.drawRoundedRect(QRectF(c.x() - 0.92 * r, c.y() - 0.78 * r, 1.84 * r, 0.28 * r), 0.12 * r, 0.12 * r);
        return;
    }
    case Hat::Helm: {
        QPainterPath plume;
        plume.moveTo(c + QPointF(0, -1.05 * r));
        plume.cubicTo(c + QPointF(0.7 * r, -2.6 * r), c + QPointF(2.0 * r, -1.9 * r), c + QPointF(2.2 * r, -0.4 * r));
        plume.cubicTo(c + QPointF(1.6 * r, -1.3 * r), c + QPointF(0.8 * r, -1.5 * r), c + QPointF(0.25 * r, -0.8 * r));
        plume.closeSubpath();
        p.setPen(ink(line));
        p.setBrush(vertical(c.y() - 2.5 * r, c.y(), colour.lighter(130), colour));
        p.drawPath(plume);
        p.setBrush(steelAcross(c.x() - r, c.x() + r, 0.6));
        p.drawRoundedRect(QRectF(c.x() - 0.98 * r, c.y() - 1.12 * r, 1.96 * r, 2.2 * r), 0.9 * r, 0.9 * r);
        p.setPen(ink(line * 1.6));
        p.drawLine(c + QPointF(-0.62 * r + face.look * 0.2 * r, -0.05 * r),
                   c + QPointF(0.62 * r + face.look * 0.2 * r, -0.05 * r));
        p.setPen(ink(line * 0.8));
        p.drawLine(c + QPointF(face.look * 0.2 * r, 0.25 * r), c + QPointF(face.look * 0.2 * r, 0.95 * r));
        return;
    }
    case Hat::Helmet: {
        QPainterPath plume;
        plume.moveTo(c + QPointF(0, -1.0 * r));
        plume.cubicTo(c + QPointF(0.5 * r, -2.4 * r), c + QPointF(1.8 * r, -2.0 * r), c + QPointF(2.0 * r, -0.6 * r));
        plume.cubicTo(c + QPointF(1.4 * r, -1.3 * r), c + QPointF(0.7 * r, -1.4 * r), c + QPointF(0.2 * r, -0.75 * r));
        plume.closeSubpath();
        p.setPen(ink(line));
        p.setBrush(vertical(c.y() - 2.4 * r, c.y(), colour.lighter(130), colour));
        p.drawPath(plume);
        p.setBrush(steelAcross(c.x() - r, c.x() + r, 0.6));
        // The cap over the brow and the cheek pieces, the face open between them.
        const QPainterPath helmet =
            ellipse(c + QPointF(0, -0.08 * r), 1.05 * r, 1.12 * r)
                .subtracted(ellipse(c + QPointF(face.look * 0.1 * r, 0.42 * r), 0.72 * r, 0.92 * r));
        p.drawPath(helmet);
        p.setPen(ink(line * 0.7, kSteelDark));
        p.drawLine(c + QPointF(0, -1.15 * r), c + QPointF(0, -0.52 * r));
        return;
    }
    case Hat::Wreath:
        for (int i = 0; i < 9; ++i) {
            const double a = qDegreesToRadians(185.0 + i * 170.0 / 8);
            const QPointF at = c + QPointF(0.98 * r * qCos(a), -0.1 * r + 0.92 * r * qSin(a));
            p.setPen(ink(line * 0.6, colour.darker(150)));
            p.setBrush(i % 2 ? colour : colour.lighter(125));
            p.drawPath(leafPath(at, 0.62 * r, 0.2 * r, qRadiansToDegrees(a) + (i < 4 ? 60 : 120)));
        }
        return;
    case Hat::StarCrown:
        p.setPen(ink(line * 0.8, kGoldDark));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 0.95 * r, c.y() - 1.0 * r, 1.9 * r, 1.2 * r), 20 * 16, 140 * 16);
        for (int i = 0; i < 7; ++i) {
            const double a = qDegreesToRadians(200.0 + i * 140.0 / 6);
            drawSmallStar(p, c + QPointF(1.45 * r * qCos(a), -0.25 * r + 1.35 * r * qSin(a)), 0.36 * r,
                          QColor(0xFF, 0xE6, 0x6A));
        }
        return;
    case Hat::Tiara: {
        QPainterPath tiara;
        tiara.moveTo(c + QPointF(-0.85 * r, -0.5 * r));
        tiara.cubicTo(c + QPointF(-0.95 * r, -1.8 * r), c + QPointF(-0.4 * r, -2.6 * r), c + QPointF(0, -2.7 * r));
        tiara.cubicTo(c + QPointF(0.4 * r, -2.6 * r), c + QPointF(0.95 * r, -1.8 * r), c + QPointF(0.85 * r, -0.5 * r));
        tiara.closeSubpath();
        p.setPen(ink(line));
        p.setBrush(across(c.x() - r, c.x() + r, QColor(0xF4, 0xF0, 0xE6)));
        p.drawPath(tiara);
        p.setBrush(kGold);
        for (double y : {-0.62, -1.32, -1.98}) {
            QPainterPath band;
            band.addRect(QRectF(c.x() - 1.2 * r, c.y() + y * r - 0.16 * r, 2.4 * r, 0.32 * r));
            p.drawPath(band.intersected(tiara));
        }
        p.setPen(ink(line * 1.4, kGoldDark));
        p.drawLine(c + QPointF(0, -2.7 * r), c + QPointF(0, -3.3 * r));
        p.drawLine(c + QPointF(-0.25 * r, -3.05 * r), c + QPointF(0.25 * r, -3.05 * r));
        return;
    }
    case Hat::MoonCrown: {
        const QColor moon(0xF8, 0xF4, 0xDC);
        p.setPen(ink(line * 0.8, QColor(0x9A, 0x90, 0x60)));
        p.setBrush(moon);
        p.drawEllipse(c + QPointF(0, -1.35 * r), 0.42 * r, 0.42 * r);
        for (int side : {-1, 1}) {
            const QPainterPath horn =
                ellipse(c + QPointF(side * 0.72 * r, -1.35 * r), 0.42 * r, 0.42 * r)
                    .subtracted(ellipse(c + QPointF(side * 0.5 * r, -1.35 * r), 0.38 * r, 0.38 * r));
            p.drawPath(horn);
        }
        p.setPen(ink(line * 0.8, kGoldDark));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 0.95 * r, c.y() - 1.0 * r, 1.9 * r, 1.2 * r), 20 * 16, 140 * 16);
        return;
    }
    case Hat::Horns:
        for (int side : {-1, 1}) {
            QPainterPath horn;
            horn.moveTo(c + QPointF(side * 0.35 * r, -0.8 * r));
            horn.cubicTo(c + QPointF(side * 0.9 * r, -1.1 * r), c + QPointF(side * 1.3 * r, -1.5 * r),
                         c + QPointF(side * 1.1 * r, -2.3 * r));
            horn.cubicTo(c + QPointF(side * 1.0 * r, -1.6 * r), c + QPointF(side * 0.8 * r, -1.4 * r),
                         c + QPointF(side * 0.7 * r, -0.5 * r));
            horn.closeSubpath();
            p.setPen(ink(line, QColor(0x2A, 0x1A, 0x10)));
            p.setBrush(vertical(c.y() - 2.3 * r, c.y() - 0.5 * r, QColor(0xEC, 0xDC, 0xC0), QColor(0x8A, 0x6A, 0x4A)));
            p.drawPath(horn);
        }
        return;
    case Hat::Veil:
        p.setPen(ink(line));
        p.setBrush(colour);
        p.drawChord(QRectF(c.x() - 1.0 * r, c.y() - 1.15 * r, 2.0 * r, 1.3 * r), 15 * 16, 150 * 16);
        return;
    case Hat::Bandage:
        p.setPen(ink(line * 0.8, QColor(0x9A, 0x90, 0x80)));
        p.setBrush(QColor(0xFA, 0xF6, 0xEC));
        {
            QPainterPath band;
            band.moveTo(c + QPointF(-0.98 * r, -0.55 * r));
            band.lineTo(c + QPointF(0.98 * r, -0.25 * r));
            band.lineTo(c + QPointF(0.98 * r, 0.02 * r));
            band.lineTo(c + QPointF(-0.98 * r, -0.28 * r));
            band.closeSubpath();
            p.drawPath(band.intersected(ellipse(c, 0.98 * r, 1.05 * r)));
        }
        return;
    }
}

void drawHeadFront(QPainter &p, QPointF c, double r, const Face &face, Hat hat, const QColor &hatColour)
{
    if (face.fromBehind && hat != Hat::Helm) {
        // Only the hair shows, and whatever is worn on it.
        const double line = std::max(0.5, r * 0.1);
        p.setPen(ink(line, face.hair.darker(160)));
        p.setBrush(vertical(c.y() - r, c.y() + r, face.hair.lighter(115), face.hair.darker(110)));
        p.drawEllipse(c, 0.9 * r, r);
        Face plain = face;
        plain.fromBehind = false;
        if (hat != Hat::Hood)
            drawHatFront(p, c, r, plain, hat, hatColour);
        return;
    }
    if (hat == Hat::Helm) {
        drawHatFront(p, c, r, face, hat, hatColour);
        return;
    }
    const double line = std::max(0.5, r * 0.1);
    const QColor outline = face.eyes == Eyes::Sockets ? QColor(0x70, 0x64, 0x50) : kSkinLine;
    p.setPen(ink(line, outline));
    p.setBrush(vertical(c.y() - r, c.y() + r, face.skin.lighter(104), face.skin.darker(104)));
    QPainterPath head = ellipse(c, 0.86 * r, r);
    if (face.eyes == Eyes::Sockets) // a skull is broad above and narrow at the jaw
        head = ellipse(c + QPointF(0, -0.1 * r), 0.9 * r, 0.9 * r).united([&] {
            QPainterPath jaw;
            jaw.addRoundedRect(QRectF(c.x() - 0.55 * r, c.y() + 0.2 * r, 1.1 * r, 0.75 * r), 0.3 * r, 0.3 * r);
            return jaw;
        }());
    p.drawPath(head);
    if (face.eyes != Eyes::Sockets && hat != Hat::Hood && hat != Hat::Helmet) // a hood hides the hair
        drawHair(p, c, r, face);
    drawFeatures(p, c, r, face);
    drawBeard(p, c, r, face);
    if (face.beard != Beard::None) {
        // The mouth shows between moustache and beard.
        p.setPen(ink(std::max(0.4, r * 0.08), face.hair.darker(170)));
        p.drawLine(c + QPointF(face.look * 0.22 * r - 0.14 * r, 0.62 * r),
                   c + QPointF(face.look * 0.22 * r + 0.14 * r, 0.62 * r));
    }
    if (face.blindfold)
        drawBlindfold(p, c, r);
    drawHatFront(p, c, r, face, hat, hatColour);
}

// ---------------------------------------------------------------------------
// The body's parts.

void drawWing(QPainter &p, QPointF root, double h, int side, const QColor &colour, bool bat)
{
    const double s = h;
    QPainterPath wing;
    wing.moveTo(root);
    wing.cubicTo(root + QPointF(side * 0.12 * s, -0.3 * s), root + QPointF(side * 0.38 * s, -0.36 * s),
                 root + QPointF(side * 0.5 * s, -0.22 * s));
    if (bat) {
        const QPointF tips[] = {{0.46, 0.02}, {0.36, -0.06}, {0.3, 0.12}, {0.2, 0.02}, {0.1, 0.2}};
        QPointF from = root + QPointF(side * 0.5 * s, -0.22 * s);
        for (const QPointF &t : tips) {
            const QPointF to = root + QPointF(side * t.x() * s, t.y() * s);
            wing.quadTo(lerp(from, to, 0.5) + QPointF(-side * 0.03 * s, -0.04 * s), to);
            from = to;
        }
    } else {
        wing.cubicTo(root + QPointF(side * 0.48 * s, -0.05 * s), root + QPointF(side * 0.34 * s, 0.12 * s),
                     root + QPointF(side * 0.14 * s, 0.3 * s));
        wing.quadTo(root + QPointF(side * 0.06 * s, 0.1 * s), root);
    }
    wing.closeSubpath();
    p.setPen(ink(std::max(0.6, 0.009 * h), bat ? QColor(0x10, 0x08, 0x08) : colour.darker(170)));
    p.setBrush(vertical(root.y() - 0.36 * s, root.y() + 0.3 * s, colour.lighter(112), colour.darker(108)));
    p.drawPath(wing);
    if (!bat) {
        // Rows of feathers.
        p.setPen(ink(std::max(0.4, 0.006 * h), colour.darker(150)));
        p.setBrush(Qt::NoBrush);
        for (double t : {0.35, 0.6, 0.82}) {
            QPainterPath row;
            row.moveTo(root + QPointF(side * 0.08 * s, (0.1 - t * 0.3) * s));
            row.quadTo(root + QPointF(side * 0.3 * s * t + side * 0.1 * s, (-0.2 + t * 0.1) * s),
                       root + QPointF(side * (0.12 + 0.36 * t) * s, (0.2 - t * 0.4) * s));
            p.drawPath(row);
        }
    }
}

QPainterPath trunkPath(const Figure &f, const Joints &j)
{
    const double h = f.h;
    const QPointF up = j.up;
    const QPointF right(-up.y(), up.x());
    const auto at = [&](QPointF base, double x, double y) { return base + right * (x * h) + up * (y * h); };
    const bool gown = f.dress == Dress::Gown;
    const bool longDress = f.dress == Dress::Robe || gown;
    const QPointF waist = f.hips + up * ((gown ? 0.12 : 0.08) * h);
    const double waistHalf = gown ? 0.052 : 0.066;

    QPainterPath path;
    path.moveTo(at(j.neck, -0.035, -0.01));
    path.quadTo(at(j.shoulderL, 0.02, 0.02), at(j.shoulderL, -0.012, -0.02));
    path.lineTo(at(j.shoulderL, 0.004, -0.1));
    path.lineTo(at(waist, -waistHalf, 0));
    QPointF hemL, hemR;
    if (longDress) {
        const double hemY = std::max(j.footL.y(), j.footR.y()) - 0.012 * h;
        const double spread = f.seated ? 0.05 : gown ? 0.075 : 0.06;
        const double left = std::min({j.kneeL.x(), j.footL.x(), j.hipL.x()}) - spread * h;
        const double rightX = std::max({j.kneeR.x(), j.footR.x(), j.hipR.x()}) + spread * h;
        if (f.seated) {
            path.lineTo(QPointF(j.kneeL.x() - 0.07 * h, j.kneeL.y() - 0.01 * h));
            hemL = QPointF(std::min(left, j.kneeL.x() - 0.07 * h) - 0.005 * h, hemY);
            hemR = QPointF(std::max(rightX, j.kneeR.x() + 0.07 * h) + 0.005 * h, hemY);
        } else {
            hemL = QPointF(left, hemY);
            hemR = QPointF(rightX, hemY);
        }
    } else {
        hemL = lerp(j.hipL, j.kneeL, 0.45) - QPointF(0.05 * h, 0);
        hemR = lerp(j.hipR, j.kneeR, 0.45) + QPointF(0.05 * h, 0);
        path.lineTo(at(f.hips, -0.066, 0));
    }
    path.lineTo(hemL);
    path.quadTo(lerp(hemL, hemR, 0.5) + QPointF(0, 0.02 * h), hemR);
    if (longDress && f.seated)
        path.lineTo(QPointF(j.kneeR.x() + 0.07 * h, j.kneeR.y() - 0.01 * h));
    if (!longDress)
        path.lineTo(at(f.hips, 0.066, 0));
    path.lineTo(at(waist, waistHalf, 0));
    path.lineTo(at(j.shoulderR, -0.004, -0.1));
    path.lineTo(at(j.shoulderR, 0.012, -0.02));
    path.quadTo(at(j.shoulderR, -0.02, 0.02), at(j.neck, 0.035, -0.01));
    path.closeSubpath();
    return path;
}

void drawTrunk(QPainter &p, const Figure &f, const Joints &j)
{
    const double h = f.h;
    const QPointF up = j.up;
    const QPointF right(-up.y(), up.x());
    const QPainterPath trunk = trunkPath(f, j);
    const QRectF box = trunk.boundingRect();
    const double line = std::max(0.6, 0.01 * h);
    p.setPen(ink(line));
    if (f.dress == Dress::Armour) {
        p.setBrush(steelAcross(box.left(), box.right(), 0.5));
    } else {
        p.setBrush(across(box.left(), box.right(), f.cloth));
    }
    p.drawPath(trunk);

    p.save();
    p.setClipPath(trunk, Qt::IntersectClip);
    const QPointF chest = f.hips + up * (0.22 * h);
    if (f.dress == Dress::Armour) {
        // A surcoat in the cloth's colour over the plate, and the plate's seams.
        QPainterPath coat;
        coat.moveTo(f.hips + up * (0.27 * h) - right * (0.05 * h));
        coat.lineTo(f.hips + up * (0.27 * h) + right * (0.05 * h));
        coat.lineTo(lerp(j.hipR, j.kneeR, 0.42) + QPointF(0.02 * h, 0));
        coat.lineTo(lerp(j.hipL, j.kneeL, 0.42) - QPointF(0.02 * h, 0));
        coat.closeSubpath();
        p.setBrush(across(box.left(), box.right(), f.cloth));
        p.drawPath(coat);
        p.setPen(ink(line * 0.7, kSteelDark));
        p.drawLine(chest - right * (0.1 * h) + up * (0.06 * h), chest + right * (0.1 * h) + up * (0.06 * h));
    }
    if (f.trim.isValid()) {
        p.setPen(QPen(f.trim, 0.022 * h, Qt::SolidLine, Qt::FlatCap));
        const QRectF b = box;
        if (f.dress == Dress::Robe) {
            p.drawLine(j.neck - up * (0.04 * h),
                       QPointF(f.hips.x() + (j.footL.x() + j.footR.x() - 2 * f.hips.x()) / 4, b.bottom()));
        }
        // A band along the hem.
        QPainterPath band;
        band.addRect(QRectF(b.left() - 2, b.bottom() - 0.03 * h, b.width() + 4, 0.03 * h + 2));
        p.setPen(Qt::NoPen);
        p.setBrush(f.trim);
        p.drawPath(band.intersected(trunk));
    }
    p.restore();
    if (f.belt.isValid()) {
        const QPointF waist = f.hips + up * ((f.dress == Dress::Gown ? 0.12 : 0.08) * h);
        const double half = f.dress == Dress::Gown ? 0.055 : 0.07;
        p.setPen(QPen(f.belt, 0.026 * h, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(waist - right * (half * h), waist + right * (half * h));
    }
    // The neckline.
    p.setPen(ink(line * 0.8));
    p.setBrush(f.face.skin.darker(104));
    const QPointF n = j.neck;
    if (f.dress == Dress::Gown) {
        QPainterPath v;
        v.moveTo(n - right * (0.04 * h));
        v.lineTo(n + up * (-0.06 * h));
        v.lineTo(n + right * (0.04 * h));
        v.closeSubpath();
        p.drawPath(v);
    }
    p.setBrush(f.trim.isValid() ? f.trim : f.cloth.darker(115));
    QPainterPath collar;
    collar.moveTo(n - right * (0.045 * h));
    collar.quadTo(n - up * (0.03 * h), n + right * (0.045 * h));
    collar.quadTo(n - up * (0.05 * h), n - right * (0.045 * h));
    p.drawPath(collar);
}

void drawCloak(QPainter &p, const Figure &f, const Joints &j)
{
    const double h = f.h;
    const double hemY = std::max(j.footL.y(), j.footR.y()) - (f.seated ? 0.02 : 0.04) * h;
    const double spread = f.seated ? 0.2 : 0.14;
    QPainterPath cloak;
    cloak.moveTo(j.neck + QPointF(-0.05 * h, 0));
    cloak.quadTo(j.shoulderL + QPointF(-0.03 * h, -0.01 * h), j.shoulderL + QPointF(-0.04 * h, 0.06 * h));
    cloak.lineTo(QPointF(std::min(j.footL.x(), j.shoulderL.x()) - spread * h, hemY));
    cloak.lineTo(QPointF(std::max(j.footR.x(), j.shoulderR.x()) + spread * h, hemY));
    cloak.lineTo(j.shoulderR + QPointF(0.04 * h, 0.06 * h));
    cloak.quadTo(j.shoulderR + QPointF(0.03 * h, -0.01 * h), j.neck + QPointF(0.05 * h, 0));
    cloak.closeSubpath();
    const QRectF box = cloak.boundingRect();
    p.setPen(ink(std::max(0.6, 0.01 * h)));
    p.setBrush(across(box.left(), box.right(), f.cloak.darker(108)));
    p.drawPath(cloak);
}

void drawArm(QPainter &p, const Figure &f, QPointF shoulder, QPointF elbow, QPointF hand)
{
    const QColor sleeve = f.sleeve.isValid() ? f.sleeve : f.dress == Dress::Armour ? kSteel : f.cloth.darker(108);
    drawLimb(p, QPolygonF({shoulder, elbow, hand}), kArmWidth * f.girth * f.h, sleeve, std::max(0.45, 0.008 * f.h));
}

void drawHand(QPainter &p, const Figure &f, QPointF at)
{
    const QColor skin = f.hands.isValid() ? f.hands : f.face.skin;
    p.setPen(ink(std::max(0.45, 0.008 * f.h), f.face.eyes == Eyes::Sockets ? QColor(0x70, 0x64, 0x50) : kSkinLine));
    p.setBrush(skin);
    p.drawEllipse(at, kHandRadius * f.girth * f.h, kHandRadius * f.girth * f.h * 0.92);
}

void drawLeg(QPainter &p, const Figure &f, QPointF hip, QPointF knee, QPointF foot, double lower)
{
    drawLimb(p, QPolygonF({hip, knee, foot}), kLegWidth * f.girth * f.h, f.legs, std::max(0.45, 0.008 * f.h));
    const QPointF toe = foot + direction(lower) * (0.012 * f.h);
    p.setPen(ink(std::max(0.45, 0.008 * f.h)));
    p.setBrush(f.shoes);
    p.drawEllipse(toe, 0.042 * f.h, 0.024 * f.h);
}

} // namespace

Figure standing(QPointF feet, double h)
{
    Figure f;
    f.h = h;
    f.hips = feet - QPointF(0, (kThigh + kShin) * h);
    return f;
}

Figure seated(QPointF seat, double h)
{
    Figure f;
    f.h = h;
    f.seated = true;
    f.hips = seat;
    f.legL = {-35, -2};
    f.legR = {35, 2};
    f.armL = {-10, 55};
    f.armR = {10, -55};
    return f;
}

Figure riding(QPointF saddle, double h, bool facingLeft)
{
    Figure f;
    f.h = h;
    f.hips = saddle - QPointF(0, 0.02 * h);
    const double ahead = facingLeft ? -1 : 1;
    f.legL = {ahead * 55, ahead * -8};
    f.legR = f.legL;
    f.armL = {ahead * 25, ahead * 80};
    f.armR = {ahead * 30, ahead * 85};
    f.face.look = ahead * 0.7;
    f.dress = Dress::Tunic;
    return f;
}

Joints pose(const Figure &f)
{
    Joints j;
    const double h = f.h;
    const double lean = qDegreesToRadians(f.lean);
    j.up = QPointF(qSin(lean), -qCos(lean));
    const QPointF right(-j.up.y(), j.up.x());
    j.head = f.hips + j.up * (kHeadUp * h);
    j.headRadius = kHeadRadius * h;
    j.neck = f.hips + j.up * (kNeckUp * h);
    const QPointF shoulders = f.hips + j.up * (kShoulderUp * h);
    j.shoulderL = shoulders - right * (kShoulderHalf * h);
    j.shoulderR = shoulders + right * (kShoulderHalf * h);
    j.elbowL = j.shoulderL + direction(f.armL.upper) * (kUpperArm * h);
    j.handL = j.elbowL + direction(f.armL.lower) * (kForearm * h);
    j.elbowR = j.shoulderR + direction(f.armR.upper) * (kUpperArm * h);
    j.handR = j.elbowR + direction(f.armR.lower) * (kForearm * h);
    j.hipL = f.hips - QPointF(kHipHalf * h, 0);
    j.hipR = f.hips + QPointF(kHipHalf * h, 0);
    const double thigh = (f.seated ? kSeatedThigh : kThigh) * h;
    j.kneeL = j.hipL + direction(f.legL.upper) * thigh;
    j.footL = j.kneeL + direction(f.legL.lower) * (kShin * h);
    j.kneeR = j.hipR + direction(f.legR.upper) * thigh;
    j.footR = j.kneeR + direction(f.legR.lower) * (kShin * h);
    return j;
}

Joints drawFigure(QPainter &p, const Figure &f)
{
    const Joints j = pose(f);
    const double r = j.headRadius;
    p.save();
    if (f.halo) {
        drawGlow(p, j.head, 2.1 * r, QColor(0xFF, 0xE8, 0x80, 220));
        p.setPen(ink(std::max(0.6, 0.16 * r), QColor(0xE8, 0xB0, 0x20)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(j.head, 1.5 * r, 1.5 * r);
    }
    if (f.wings.isValid()) {
        drawWing(p, j.neck + j.up * (-0.06 * f.h) + QPointF(-0.04 * f.h, 0), f.h, -1, f.wings, f.batWings);
        drawWing(p, j.neck + j.up * (-0.06 * f.h) + QPointF(0.04 * f.h, 0), f.h, 1, f.wings, f.batWings);
    }
    if (f.cloak.isValid())
        drawCloak(p, f, j);
    drawHeadBack(p, j.head, r, f.face, f.hat, f.hatColour);
    if (f.armLBehind) {
        drawArm(p, f, j.shoulderL, j.elbowL, j.handL);
        drawHand(p, f, j.handL);
    }
    if (f.armRBehind) {
        drawArm(p, f, j.shoulderR, j.elbowR, j.handR);
        drawHand(p, f, j.handR);
    }
    drawLeg(p, f, j.hipL, j.kneeL, j.footL, f.legL.lower);
    drawLeg(p, f, j.hipR, j.kneeR, j.footR, f.legR.lower);
    drawTrunk(p, f, j);
    // The neck, then the head on it.
    p.setPen(ink(std::max(0.5, 0.1 * r), kSkinLine));
    p.setBrush(f.face.skin.darker(106));
    const QPointF right(-j.up.y(), j.up.x());
    QPainterPath neck;
    neck.moveTo(j.neck - right * (0.3 * r) - j.up * (0.1 * r));
    neck.lineTo(j.head - right * (0.3 * r));
    neck.lineTo(j.head + right * (0.3 * r));
    neck.lineTo(j.neck + right * (0.3 * r) - j.up * (0.1 * r));
    neck.closeSubpath();
    if (f.hat != Hat::Helm && f.face.eyes != Eyes::Sockets)
        p.drawPath(neck);
    drawHeadFront(p, j.head, r, f.face, f.hat, f.hatColour);
    if (!f.armLBehind)
        drawArm(p, f, j.shoulderL, j.elbowL, j.handL);
    if (!f.armRBehind)
        drawArm(p, f, j.shoulderR, j.elbowR, j.handR);
    if (f.hold)
        f.hold(p, j);
    if (!f.armLBehind)
        drawHand(p, f, j.handL);
    if (!f.armRBehind)
        drawHand(p, f, j.handR);
    p.restore();
    return j;
}

void drawHead(QPainter &p, QPointF centre, double r, const Face &face, Hat hat, const QColor &hatColour)
{
    p.save();
    drawHeadBack(p, centre, r, face, hat, hatColour);
    drawHeadFront(p, centre, r, face, hat, hatColour);
    p.restore();
}

// ---------------------------------------------------------------------------
// Beasts. Each is laid out facing right in units of its body length, with the
// ground at y = 0; the painter turns it round to face left.

namespace {

struct BeastShape {
    double legUpper, legLower, legWidth;
    QPainterPath body;
    QPointF saddle;
    QPointF hind;                   // the pivot a rearing beast turns about
    std::array<QPointF, 4> legTops; // near front, far front, near hind, far hind
};

BeastShape shapeOf(Beast kind)
{
    BeastShape s;
    QPainterPath body;
    if (kind == Beast::Horse) {
        s.legUpper = 0.31;
        s.legLower = 0.33;
        s.legWidth = 0.075;
        body = ellipse(QPointF(0, -0.8), 0.46, 0.2)
                   .united(ellipse(QPointF(-0.33, -0.82), 0.19, 0.21))
                   .united(ellipse(QPointF(0.32, -0.82), 0.18, 0.2));
        s.saddle = QPointF(-0.04, -1.0);
        s.hind = QPointF(-0.36, -0.72);
        s.legTops = {QPointF(0.33, -0.7), QPointF(0.25, -0.72), QPointF(-0.33, -0.72), QPointF(-0.42, -0.74)};
    } else if (kind == Beast::Lion) {
        s.legUpper = 0.24;
        s.legLower = 0.22;
        s.legWidth = 0.11;
        body = ellipse(QPointF(0, -0.6), 0.46, 0.17)
                   .united(ellipse(QPointF(-0.32, -0.6), 0.2, 0.2))
                   .united(ellipse(QPointF(0.3, -0.62), 0.21, 0.22));
        s.saddle = QPointF(0, -0.78);
        s.hind = QPointF(-0.34, -0.5);
        s.legTops = {QPointF(0.3, -0.5), QPointF(0.22, -0.52), QPointF(-0.32, -0.5), QPointF(-0.4, -0.52)};
    } else {
        s.legUpper = 0.22;
        s.legLower = 0.22;
        s.legWidth = 0.085;
        body = ellipse(QPointF(0, -0.58), 0.44, 0.15)
                   .united(ellipse(QPointF(0.28, -0.6), 0.18, 0.19))
                   .united(ellipse(QPointF(-0.3, -0.58), 0.16, 0.16));
        s.saddle = QPointF(0, -0.74);
        s.hind = QPointF(-0.32, -0.48);
        s.legTops = {QPointF(0.3, -0.46), QPointF(0.22, -0.47), QPointF(-0.3, -0.46), QPointF(-0.38, -0.47)};
    }
    s.body = body.simplified();
    return s;
}

void drawBeastLeg(QPainter &p, const BeastShape &s, QPointF top, double upper, double lower, const QColor &coat,
                  bool hoof)
{
    const QPointF knee = top + direction(upper) * s.legUpper;
    const QPointF foot = knee + direction(lower) * s.legLower;
    drawLimb(p, QPolygonF({top, knee, foot}), s.legWidth * (hoof ? 0.8 : 1.0), coat, 0.012);
    p.setPen(ink(0.012));
    p.setBrush(hoof ? QColor(0x3A, 0x2E, 0x26) : coat.darker(110));
    if (hoof)
        p.drawEllipse(foot + direction(lower) * 0.01, 0.04, 0.03);
    else
        p.drawEllipse(foot + QPointF(0.03, 0), 0.06, 0.035);
}

void drawHorseHead(QPainter &p, const BeastPose &pose, const QColor &coat, const QColor &mane)
{
    // The neck rises from the withers to the poll; the head tapers to the muzzle.
    QPainterPath neck;
    neck.moveTo(0.18, -0.98);
    neck.cubicTo(0.34, -1.1, 0.46, -1.3, 0.56, -1.46);
    neck.lineTo(0.72, -1.28);
    neck.cubicTo(0.64, -1.1, 0.56, -0.86, 0.48, -0.68);
    neck.closeSubpath();
    QPainterPath head;
    head.moveTo(0.55, -1.46);
    head.lineTo(0.64, -1.5);
    head.cubicTo(0.76, -1.42, 0.9, -1.26, 0.97, -1.16);
    head.quadTo(0.99, -1.07, 0.92, -1.06);
    head.lineTo(0.82, -1.07);
    head.cubicTo(0.74, -1.1, 0.68, -1.18, 0.62, -1.22);
    head.closeSubpath();
    QPainterPath ear;
    ear.moveTo(0.57, -1.47);
    ear.lineTo(0.58, -1.6);
    ear.lineTo(0.64, -1.49);
    ear.closeSubpath();
    p.setPen(ink(0.012));
    p.setBrush(vertical(-1.6, -0.7, coat.lighter(108), coat.darker(106)));
    p.drawPath(neck.united(head).united(ear).simplified());
    // The mane along the crest.
    QPainterPath crest;
    crest.moveTo(0.55, -1.5);
    crest.cubicTo(0.44, -1.32, 0.32, -1.12, 0.14, -0.98);
    crest.lineTo(0.1, -1.04);
    crest.cubicTo(0.26, -1.16, 0.4, -1.38, 0.5, -1.56);
    crest.closeSubpath();
    p.setBrush(mane);
    p.drawPath(crest);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(0.69, -1.38), 0.022, 0.018);
    p.drawEllipse(QPointF(0.93, -1.12), 0.014, 0.012);
    if (pose.harness) {
        p.setPen(QPen(QColor(0x6A, 0x1E, 0x1E), 0.018, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0.62, -1.46), QPointF(0.8, -1.1));
        p.drawLine(QPointF(0.7, -1.2), QPointF(0.93, -1.16));
        p.drawLine(QPointF(0.84, -1.1), QPointF(0.14, -1.06)); // the rein
    }
}

void drawLionHead(QPainter &p, const QColor &coat, const QColor &mane, bool headUp)
{
    const QPointF c = headUp ? QPointF(0.5, -0.92) : QPointF(0.5, -0.82);
    p.setPen(ink(0.012, mane.darker(150)));
    p.setBrush(vertical(c.y() - 0.3, c.y() + 0.3, mane.lighter(112), mane.darker(110)));
    p.drawPath(starPath(c + QPointF(-0.04, 0), 0.3, 0.24, 16));
    p.setPen(ink(0.012, mane.darker(150)));
    p.setBrush(coat);
    p.drawEllipse(c + QPointF(0.0, -0.16), 0.05, 0.05);
    p.drawEllipse(c + QPointF(0.06, 0), 0.15, 0.16);
    p.setBrush(coat.lighter(118));
    p.drawEllipse(c + QPointF(0.17, 0.06), 0.09, 0.07);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x2A, 0x1E));
    QPainterPath nose;
    nose.moveTo(c + QPointF(0.21, 0.0));
    nose.lineTo(c + QPointF(0.26, 0.01));
    nose.lineTo(c + QPointF(0.235, 0.045));
    nose.closeSubpath();
    p.drawPath(nose);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(0.1, -0.05), 0.02, 0.016);
    p.setPen(ink(0.01, QColor(0x5A, 0x2A, 0x1E)));
    p.drawLine(c + QPointF(0.235, 0.045), c + QPointF(0.23, 0.09));
    p.drawLine(c + QPointF(0.15, 0.1), c + QPointF(0.25, 0.1));
}

void drawDogHead(QPainter &p, Beast kind, const QColor &coat, bool headUp)
{
    p.save();
    const QPointF neckBase(0.3, -0.68);
    const QPointF c = headUp ? QPointF(0.42, -1.02) : QPointF(0.52, -0.9);
    QPainterPath neck;
    neck.moveTo(neckBase + QPointF(-0.1, -0.05));
    neck.lineTo(c + QPointF(-0.06, -0.04));
    neck.lineTo(c + QPointF(0.08, 0.06));
    neck.lineTo(neckBase + QPointF(0.12, 0.06));
    neck.closeSubpath();
    p.setPen(ink(0.012));
    p.setBrush(coat);
    p.drawPath(neck);
    p.translate(c);
    p.rotate(headUp ? -40 : 0);
    QPainterPath head = ellipse(QPointF(0, 0), 0.13, 0.12);
    QPainterPath snout;
    snout.moveTo(0.05, -0.07);
    snout.lineTo(kind == Beast::Wolf ? 0.3 : 0.26, -0.02);
    snout.quadTo(kind == Beast::Wolf ? 0.32 : 0.28, 0.04, 0.24, 0.06);
    snout.lineTo(0.05, 0.08);
    snout.closeSubpath();
    p.setBrush(vertical(-0.15, 0.1, coat.lighter(110), coat.darker(108)));
    p.drawPath(head.united(snout).simplified());
    QPainterPath ear;
    if (kind == Beast::Wolf) {
        ear.moveTo(-0.08, -0.08);
        ear.lineTo(-0.06, -0.24);
        ear.lineTo(0.04, -0.1);
        ear.closeSubpath();
        p.setBrush(coat.darker(115));
    } else {
        ear.moveTo(-0.06, -0.1);
        ear.cubicTo(-0.16, -0.1, -0.16, 0.1, -0.1, 0.12);
        ear.quadTo(-0.02, 0.06, -0.0, -0.08);
        ear.closeSubpath();
        p.setBrush(coat.darker(135));
    }
    p.drawPath(ear);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(0.05, -0.04), 0.02, 0.018);
    p.drawEllipse(QPointF(kind == Beast::Wolf ? 0.29 : 0.26, 0.0), 0.025, 0.02);
    if (headUp) {
        p.setPen(ink(0.01));
        p.drawLine(QPointF(0.14, 0.06), QPointF(0.22, 0.05));
    }
    p.restore();
}

} // namespace

BeastPose beastAt(QPointF ground, double s, bool facingLeft, Gait gait, const QColor &coat)
{
    BeastPose pose;
    pose.ground = ground;
    pose.s = s;
    pose.facingLeft = facingLeft;
    pose.gait = gait;
    pose.coat = coat;
    return pose;
}

QPointF drawBeast(QPainter &p, Beast kind, const BeastPose &pose)
{
    const BeastShape s = shapeOf(kind);
    const QColor coat = pose.coat;
    const QColor mane = pose.mane.isValid() ? pose.mane : coat.darker(140);
    const QColor far = coat.darker(118);
    const bool hoofed = kind == Beast::Horse;

    // Leg directions for each gait, forward positive: near front, far front, near hind, far hind.
    std::array<std::pair<double, double>, 4> legs{};
    double tilt = 0; // the body turns up about its hind quarters
    double lift = 0; // off the ground in a leap
    switch (pose.gait) {
    case Gait::Stand: legs = {{{3, 0}, {-4, 0}, {-3, 2}, {5, 0}}}; break;
    case Gait::Walk: legs = {{{24, -12}, {-10, -2}, {-16, -4}, {14, 4}}}; break;
    case Gait::Gallop:
        legs = {{{72, 15}, {50, -45}, {-62, -30}, {-30, -85}}};
        lift = 0.1;
        break;
    case Gait::Rear:
        tilt = -34;
        legs = {{{95, 10}, {70, -10}, {18, -6}, {30, 2}}};
        break;
    case Gait::Leap:
        tilt = -20;
        legs = {{{80, 60}, {70, 40}, {-55, -20}, {-40, -30}}};
        lift = 0.12;
        break;
    case Gait::Sit:
        tilt = -38;
        legs = {{{8, -2}, {2, -2}, {80, -60}, {80, -60}}};
        break;
    }

    p.save();
    p.translate(pose.ground);
    p.scale(pose.facingLeft ? -pose.s : pose.s, pose.s);
    p.translate(0, -lift);
    QTransform bodyTurn;
    bodyTurn.translate(s.hind.x(), s.hind.y());
    bodyTurn.rotate(tilt);
    bodyTurn.translate(-s.hind.x(), -s.hind.y());

    // Far legs behind the body, then the tail.
    drawBeastLeg(p, s, bodyTurn.map(s.legTops[1]), legs[1].first, legs[1].second, far, hoofed);
    drawBeastLeg(p, s, bodyTurn.map(s.legTops[3]), legs[3].first, legs[3].second, far, hoofed);
    p.save();
    p.setTransform(bodyTurn, true);
    QPainterPath tail;
    if (kind == Beast::Horse) {
        tail.moveTo(-0.5, -0.95);
        tail.cubicTo(-0.7, -0.9, -0.68, -0.6, -0.62, -0.4);
        p.setPen(QPen(mane, 0.07, Qt::SolidLine, Qt::RoundCap));
    } else if (kind == Beast::Lion) {
        tail.moveTo(-0.5, -0.66);
        tail.cubicTo(-0.7, -0.6, -0.72, -0.9, -0.78, -0.95);
        p.setPen(QPen(coat.darker(110), 0.035, Qt::SolidLine, Qt::RoundCap));
    } else if (kind == Beast::Wolf) {
        tail.moveTo(-0.42, -0.62);
        tail.cubicTo(-0.56, -0.56, -0.62, -0.4, -0.66, -0.3);
        p.setPen(QPen(coat.darker(112), 0.08, Qt::SolidLine, Qt::RoundCap));
    } else {
        tail.moveTo(-0.42, -0.62);
        tail.cubicTo(-0.56, -0.66, -0.6, -0.8, -0.56, -0.92);
        p.setPen(QPen(coat.darker(108), 0.045, Qt::SolidLine, Qt::RoundCap));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    if (kind == Beast::Lion) {
        p.setPen(ink(0.01, mane.darker(150)));
        p.setBrush(mane);
        p.drawEllipse(QPointF(-0.79, -0.97), 0.04, 0.05);
    }
    // The body.
    p.setPen(ink(0.012));
    p.setBrush(vertical(-1.05, -0.4, coat.lighter(110), coat.darker(110)));
    p.drawPath(s.body);
    if (kind == Beast::Horse) {
        if (pose.harness) {
            QPainterPath cloth;
            cloth.addRoundedRect(QRectF(-0.22, -1.03, 0.34, 0.24), 0.05, 0.05);
            p.setPen(ink(0.01));
            p.setBrush(pose.cloth);
            p.drawPath(cloth.intersected(s.body.united(ellipse(QPointF(0, -1.0), 0.3, 0.08))));
            p.setPen(QPen(kGold, 0.018));
            p.drawLine(QPointF(-0.2, -0.82), QPointF(0.1, -0.82));
        }
        drawHorseHead(p, pose, coat, mane);
    } else if (kind == Beast::Lion) {
        drawLionHead(p, coat, mane, pose.headUp);
    } else {
        drawDogHead(p, kind, coat, pose.headUp);
    }
    p.restore();
    drawBeastLeg(p, s, bodyTurn.map(s.legTops[2]), legs[2].first, legs[2].second, coat, hoofed);
    drawBeastLeg(p, s, bodyTurn.map(s.legTops[0]), legs[0].first, legs[0].second, coat, hoofed);
    p.restore();

    const QPointF saddle = bodyTurn.map(s.saddle) - QPointF(0, lift);
    return pose.ground + QPointF((pose.facingLeft ? -1 : 1) * saddle.x() * pose.s, saddle.y() * pose.s);
}

} // namespace hexaloom::cards::art
