#include "Artwork.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <vector>

namespace hexaloom::artwork {

namespace {

// The legend of a Qianlong cash coin, 乾隆通寶, in the order it is placed:
// top, bottom, right, left of the hole.
const QString kLegend = QStringLiteral(u"\u4E7E\u9686\u901A\u5BF6");

struct FontFile {
    const char *path;
    const char *package;
    QString letters; // the letters every picture draws with it
};

const FontFile &fontFile(Fonts::Role role)
{
    static const FontFile files[Fonts::RoleCount] = {
        {HEXALOOM_FONT_LEGEND, "fonts-arphic-bkai00mp", kLegend},
        // The icons' letters are the programs' own, checked as they are drawn.
        {HEXALOOM_FONT_SCRIPT, "fonts-dancingscript", QString()},
        {HEXALOOM_FONT_BLOCK, "fonts-dejavu-core", QString()},
        {HEXALOOM_FONT_SERIF, "fonts-dejavu-core", QString()},
    };
    return files[role];
}

// Outlines are taken at this size and scaled: they carry no hinting, so they
// come out the same whatever the machine's font settings say.
constexpr double kOutlinePixels = 100;

// The outline of a word, its baseline at y = 0, at a pixel size.
QPainterPath wordPath(const QRawFont &font, const QString &text, double pixelSize)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath word;
    word.setFillRule(Qt::WindingFill);
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        word.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances.value(i);
    }
    const double scale = pixelSize / font.pixelSize();
    return QTransform::fromScale(scale, scale).map(word);
}

// Where an outline has straight vertical edges, or curves that turn at their
// leftmost or rightmost point, along one axis.
void collectEdges(const QPainterPath &path, bool vertical, std::vector<double> &edges)
{
    const auto along = [vertical](const QPointF &p) { return vertical ? p.x() : p.y(); };
    const auto across = [vertical](const QPointF &p) { return vertical ? p.y() : p.x(); };
    constexpr double kStraight = 0.01;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF point(e.x, e.y);
        if (e.type == QPainterPath::LineToElement) {
            if (std::abs(along(point) - along(current)) < kStraight && std::abs(across(point) - across(current)) > 0.2)
                edges.push_back(along(point));
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            const QPointF second(c2.x, c2.y);
            const QPointF last(end.x, end.y);
            if (std::abs(along(point) - along(current)) < kStraight)
                edges.push_back(along(current));
            if (std::abs(along(last) - along(second)) < kStraight)
                edges.push_back(along(last));
            current = last;
            i += 2;
            continue;
        }
        current = point;
    }
}

// A map along one axis that puts each edge on a pixel boundary and stretches
// what lies between; edges a visible distance apart stay at least a pixel apart.
class Snap {
public:
    explicit Snap(std::vector<double> edges)
    {
        std::sort(edges.begin(), edges.end());
        for (double edge : edges) {
            if (!m_from.empty() && edge - m_from.back() < 0.05)
                continue;
            double to = std::round(edge);
            if (!m_to.empty() && to <= m_to.back())
                to = edge - m_from.back() >= 0.3 ? m_to.back() + 1 : m_to.back();
            m_from.push_back(edge);
            m_to.push_back(to);
        }
    }

    double operator()(double v) const
    {
        if (m_from.empty())
            return v;
        if (v <= m_from.front())
            return v + m_to.front() - m_from.front();
        if (v >= m_from.back())
            return v + m_to.back() - m_from.back();
        const auto next = std::upper_bound(m_from.begin(), m_from.end(), v) - m_from.begin();
        const double a = m_from[next - 1], b = m_from[next];
        const double t = (v - a) / (b - a);
        return m_to[next - 1] + t * (m_to[next] - m_to[next - 1]);
    }

private:
    std::vector<double> m_from, m_to;
};

// Fits an outline to the pixel grid as a font hinter does, so that stems and
// bars come out solid instead of as two grey half-pixels.
QPainterPath fitToPixels(QPainterPath path)
{
    std::vector<double> xs, ys;
    collectEdges(path, true, xs);
    collectEdges(path, false, ys);
    const Snap snapX(std::move(xs));
    const Snap snapY(std::move(ys));
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        path.setElementPositionAt(i, snapX(e.x), snapY(e.y));
    }
    return path;
}

// Thickens an outline by half the width on every side.
QPainterPath emboldened(const QPainterPath &path, double width)
{
    if (width <= 0)
        return path;
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    return path.united(stroker.createStroke(path)).simplified();
}

// ---- The coin

struct CoinLayout {
    QPointF centre;
    double outer = 0; // radius of the coin's edge
    double rim = 0;   // radius where the raised rim gives way to the field
    int edge = 1;     // the dark line round the edge and round the hole
    int hole = 0;     // half the side of the square hole
    int holeRim = 0;  // half the side of the raised square round the hole
};

// Proportions of a Qing cash coin; the squares sit on whole pixels about the
// centre so that the hole stays sharp at every size.
CoinLayout coinLayout(int size)
{
    const double r = size / 2.0;
    CoinLayout l;
    l.centre = QPointF(r, r);
    l.outer = r;
    l.edge = std::max(1, qRound(size / 48.0));
    l.hole = qRound(0.24 * r);
    l.holeRim = l.hole + std::max(l.edge, qRound(0.075 * r));
    l.rim = r - std::max(3, qRound(0.15 * r));
    return l;
}

QRectF square(const QPointF &centre, double half)
{
    return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
}

// A disc with a square taken out of it.
QPainterPath pierced(const QPointF &centre, double radius, double half)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    path.addRect(square(centre, half));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// One cast brass for both faces: the raised rims, characters and marks catch
// the light; the recessed field is the same metal a shade darker and duller.
const QColor kEdge(0x4A, 0x34, 0x12);
const QColor kMetalLight(0xF8, 0xE6, 0xA0);
const QColor kMetal(0xE2, 0xC0, 0x62);
const QColor kMetalDark(0xA6, 0x80, 0x2E);
// Small raised letters and marks are lit flat but bright, to stand off the field.
const QColor kRaised(0xF6, 0xDC, 0x86);
// Dirt and patina gather in the hollows, so the field is darker than the rims.
const QColor kField(0x98, 0x72, 0x2A);

// Raised metal catches the light from the upper left; large sizes show it.
QBrush metalBrush(int size, bool shaded)
{
    if (!shaded)
        return kMetal;
    QLinearGradient light(0, 0, size, size);
    light.setColorAt(0.0, kMetalLight);
    light.setColorAt(0.5, kMetal);
    light.setColorAt(1.0, kMetalDark);
    return light;
}

QBrush fieldBrush(int size, bool shaded)
{
    if (!shaded)
        return kField;
    // A hollow is lit the other way round: dark under the upper-left rim.
    QLinearGradient light(0, 0, size, size);
    light.setColorAt(0.0, kField.darker(118));
    light.setColorAt(0.5, kField);
    light.setColorAt(1.0, kField.lighter(112));
    return light;
}

// The walls where the raised parts drop to the field: a wall facing the upper
// left is lit, one facing the lower right lies in shade.
void drawBevels(QPainter &p, const CoinLayout &l, int size)
{
    const double wall = std::max(1.0, size / 40.0);
    QLinearGradient facingIn(0, 0, size, size); // the rim's inner wall looks towards the middle
    facingIn.setColorAt(0.0, kEdge);
    facingIn.setColorAt(0.45, kMetalDark);
    facingIn.setColorAt(1.0, kMetalLight);
    QLinearGradient facingOut(0, 0, size, size); // the square's outer wall looks away from it
    facingOut.setColorAt(0.0, kMetalLight);
    facingOut.setColorAt(0.55, kMetalDark);
    facingOut.setColorAt(1.0, kEdge);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(facingIn), wall));
    p.drawEllipse(l.centre, l.rim - wall / 2, l.rim - wall / 2);
    p.setPen(QPen(QBrush(facingOut), wall, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(square(l.centre, l.holeRim + wall / 2));
    // Light along the outer edge of the rim at the upper left.
    QLinearGradient edge(0, 0, size, size);
    edge.setColorAt(0.0, QColor(0xFF, 0xF8, 0xD8, 200));
    edge.setColorAt(0.4, QColor(0xFF, 0xF8, 0xD8, 0));
    p.setPen(QPen(QBrush(edge), wall));
    p.drawEllipse(l.centre, l.outer - l.edge - wall / 2, l.outer - l.edge - wall / 2);
    p.setPen(Qt::NoPen);
}

// Wear from handling: the high places rubbed bright, small dark pits and a few
// soft stains in the hollows. A fixed sequence places them, so every build
// draws the same coin; each face has its own.
void drawWear(QPainter &p, const CoinLayout &l, int size, CoinSide side)
{
    quint32 seed = side == CoinSide::Heads ? 0x2F6B1u : 0x51A7Du;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    };
    const double inner = l.holeRim + 1;
    const double outer = l.rim - 1;
    QPainterPath field;
    field.addEllipse(l.centre, outer, outer);
    field.addRect(square(l.centre, inner));
    field.setFillRule(Qt::OddEvenFill);
    p.save();
    p.setClipPath(field);
    for (int i = 0; i < 4; ++i) {
        const double a = next() * 2 * M_PI;
        const double d = inner + next() * (outer - inner);
        const QPointF at = l.centre + QPointF(d * std::cos(a), d * std::sin(a));
        QRadialGradient stain(at, size * (0.08 + 0.06 * next()));
        stain.setColorAt(0, QColor(0x5A, 0x48, 0x20, 46));
        stain.setColorAt(1, QColor(0x5A, 0x48, 0x20, 0));
        p.setBrush(stain);
        p.drawEllipse(at, size * 0.14, size * 0.14);
    }
    const int pits = size / 6;
    for (int i = 0; i < pits; ++i) {
        const double a = next() * 2 * M_PI;
        const double d = inner + next() * (outer - inner);
        const QPointF at = l.centre + QPointF(d * std::cos(a), d * std::sin(a));
        p.setBrush(QColor(0x3A, 0x2A, 0x0E, 70));
        p.drawEllipse(at, size / 160.0 + 0.3, size / 200.0 + 0.3);
    }
    p.restore();
    // The rim rubbed bright where the fingers hold it.
    QPainterPath rim;
    rim.addEllipse(l.centre, l.outer - l.edge, l.outer - l.edge);
    rim.addEllipse(l.centre, l.rim, l.rim);
    rim.setFillRule(Qt::OddEvenFill);
    for (int i = 0; i < 3; ++i) {
        const double a = (side == CoinSide::Heads ? 0.7 : 2.4) + i * 2.1 + next() * 0.5;
        const double d = (l.rim + l.outer) / 2;
        const QPointF at = l.centre + QPointF(d * std::cos(a), d * std::sin(a));
        QRadialGradient rub(at, size * 0.12);
        rub.setColorAt(0, QColor(0xFF, 0xF4, 0xC8, 90));
        rub.setColorAt(1, QColor(0xFF, 0xF4, 0xC8, 0));
        p.save();
        p.setClipPath(rim);
        p.setBrush(rub);
        p.drawEllipse(at, size * 0.12, size * 0.12);
        p.restore();
    }
}

// A raised shape with the shadow it throws to the lower right.
void fillRaised(QPainter &p, const QPainterPath &shape, int size, bool shaded)
{
    if (shaded || size >= 48) {
        const double drop = std::max(0.5, size / 128.0);
        p.fillPath(shape.translated(drop, drop), kEdge);
    }
    p.fillPath(shape, shaded ? metalBrush(size, true) : QBrush(kRaised));
}

// The four legend characters, as large as the field between the rims allows.
void drawLegend(QPainter &p, const Fonts &fonts, const CoinLayout &l, int size, bool shaded)
{
    const QRawFont &font = fonts.font(Fonts::Legend);
    QList<QPainterPath> glyphs;
    double extent = 0;
    for (QChar c : kLegend) {
        glyphs.append(wordPath(font, QString(c), kOutlinePixels));
        const QRectF ink = glyphs.last().boundingRect();
        extent = std::max({extent, ink.width(), ink.height()});
    }
    const double band = l.rim - l.holeRim;
    const double scale = 0.84 * band / extent;
    const double distance = (l.rim + l.holeRim) / 2.0;
    const QPointF places[] = {{0, -distance}, {0, distance}, {distance, 0}, {-distance, 0}};
    // Cast characters are heavier than brush strokes: thicken each a little.
    const double weight = std::max(0.35, band * 0.035);
    for (int i = 0; i < 4; ++i) {
        QPainterPath glyph = QTransform::fromScale(scale, scale).map(glyphs[i]);
        glyph.translate(l.centre + places[i] - glyph.boundingRect().center());
        glyph = fitToPixels(emboldened(glyph, weight));
        fillRaised(p, glyph, size, shaded);
    }
}

// Where the marks stand: above, below, right and left of the hole.
QPointF markPlace(const CoinLayout &l, int which)
{
    const double distance = (l.rim + l.holeRim) / 2.0;
    const QPointF places[] = {{0, -distance}, {0, distance}, {distance, 0}, {-distance, 0}};
    return l.centre + places[which];
}

// Small raised blocks where the marks stand, for sizes too small to letter:
// four on heads, two (above and below) on tails.
void drawBlocks(QPainter &p, const CoinLayout &l, int count)
{
    const int mark = std::max(2, qRound(0.18 * l.outer));
    for (int which = 0; which < count; ++which) {
        const QPointF centre = markPlace(l, which);
        const QRectF block(std::round(centre.x() - mark / 2.0), std::round(centre.y() - mark / 2.0), mark, mark);
        p.fillRect(block, kRaised);
    }
}

// The reverse's two marks, cast as shapes: a crescent above the hole with its
// horns up, and a round boss below it.
void drawTailsMarks(QPainter &p, const CoinLayout &l, int size, bool shaded)
{
    const double band = l.rim - l.holeRim;
    const QPointF top = markPlace(l, 0);
    const double r = 0.4 * band;
    QPainterPath moon;
    moon.addEllipse(top + QPointF(0, r * 0.05), r, r * 0.92);
    QPainterPath bite;
    bite.addEllipse(top + QPointF(0, -r * 0.42), r * 0.86, r * 0.72);
    fillRaised(p, moon.subtracted(bite), size, shaded);
    QPainterPath boss;
    boss.addEllipse(markPlace(l, 1), 0.21 * band, 0.21 * band);
    fillRaised(p, boss, size, shaded);
}

} // namespace

Fonts::Fonts()
{
    for (int role = 0; role < RoleCount; ++role) {
        const FontFile &file = fontFile(static_cast<Role>(role));
        const QString path = QString::fromUtf8(file.path);
        QRawFont &font = m_fonts[static_cast<size_t>(role)];
        font = QRawFont(path, kOutlinePixels, QFont::PreferNoHinting);
        if (!font.isValid()) {
            m_problem += QStringLiteral("cannot read the font %1; install the Debian package %2 (scripts/deps.sh)\n")
                             .arg(path, QString::fromLatin1(file.package));
            continue;
        }
        for (QChar c : file.letters) {
            if (!font.supportsCharacter(c))
                m_problem += QStringLiteral("the font %1 has no letter %2 (U+%3)\n")
                                 .arg(path, QString(c), QString::number(c.unicode(), 16).toUpper());
        }
    }
}

QImage drawCoin(const Fonts &fonts, int size, CoinSide side)
{
    QImage coin(size, size, QImage::Format_ARGB32_Premultiplied);
    coin.fill(Qt::transparent);
    QPainter p(&coin);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const CoinLayout l = coinLayout(size);
    // Light on the rims from 48 pixels on; on the field and the letters only
    // where a gradient has room to be smooth (a GIF face would show it in bands).
    const bool shadedRims = size >= 48;
    const bool shadedField = size >= 128;

    // From the outside in: the dark edge, the raised rim, the field, and the
    // raised square round the hole; every layer keeps the hole open.
    p.fillPath(pierced(l.centre, l.outer, l.hole), kEdge);
    p.fillPath(pierced(l.centre, l.outer - l.edge, l.hole + l.edge), metalBrush(size, shadedRims));
    p.fillPath(pierced(l.centre, l.rim, l.holeRim), fieldBrush(size, shadedField));
    if (shadedRims) {
        drawBevels(p, l, size);
        drawWear(p, l, size, side);
    }

    if (size >= 48) {
        if (side == CoinSide::Heads)
            drawLegend(p, fonts, l, size, shadedField);
        else
            drawTailsMarks(p, l, size, shadedField);
    } else if (size >= 24) {
        drawBlocks(p, l, side == CoinSide::Heads ? 4 : 2);
    }
    return coin;
}

namespace {

// Letters on a cream tile, as large as the tile holds and fitted to the pixels.
QImage letterIcon(const QRawFont &font, const QString &text, const QColor &colour, int size, double weight = 0)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xFF, 0xFF, 0xF0));
    p.setPen(QPen(colour.darker(140), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);

    QPainterPath word = wordPath(font, text, kOutlinePixels);
    const QRectF ink = word.boundingRect();
    const double scale = std::min((size - 6.0) / ink.width(), size * 0.6 / ink.height());
    word = QTransform::fromScale(scale, scale).map(word);
    const QPointF middle(size / 2.0, size / 2.0);
    word.translate(middle - word.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.fillPath(fitToPixels(emboldened(word, weight)), colour);
    return icon;
}

} // namespace

std::optional<IconStyle> iconStyle(const QString &name)
{
    static const char *const names[] = {"coin", "script", "block", "serif"};
    for (size_t i = 0; i < std::size(names); ++i) {
        if (name == QLatin1String(names[i]))
            return static_cast<IconStyle>(i);
    }
    return std::nullopt;
}

QImage drawProgramIcon(const Fonts &fonts, IconStyle style, const QString &letters, const QColor &colour, int size)
{
    switch (style) {
    case IconStyle::Coin: break;
    case IconStyle::Script:
        return letterIcon(fonts.font(Fonts::Script), letters, colour, size,
                          size / 40.0); // the pen strokes are thin at this size
    case IconStyle::Block: return letterIcon(fonts.font(Fonts::Block), letters, colour, size);
    case IconStyle::Serif: return letterIcon(fonts.font(Fonts::Serif), letters, colour, size);
    }
    return drawCoin(fonts, size);
}

QString Fonts::missingLetters(IconStyle style, const QString &letters) const
{
    if (style == IconStyle::Coin)
        return QString();
    if (letters.isEmpty())
        return QStringLiteral("a lettered icon needs its letters\n");
    const Role role = style == IconStyle::Script ? Script : style == IconStyle::Block ? Block : Serif;
    const QString path = QString::fromUtf8(fontFile(role).path);
    QString problem;
    for (QChar c : letters) {
        if (!font(role).supportsCharacter(c))
            problem += QStringLiteral("the font %1 has no letter %2 (U+%3)\n")
                           .arg(path, QString(c), QString::number(c.unicode(), 16).toUpper());
    }
    return problem;
}

} // namespace hexaloom::artwork
