#include "CardArt.h"
#include "CardMajors.h"
#include "CardShapes.h"

#include <array>
#include <functional>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <vector>

namespace hexaloom::cards {

namespace {

using namespace art;

// ---------------------------------------------------------------------------
// The names printed on the cards: the major cards in index order, with the
// number each one carries; the suit cards are named by rank and suit.

struct MajorName {
    const char *name;
    int number;
};

const std::array<MajorName, kMajorCount> kMajors{{
    {"Death", 13},       {"The Hermit", 9},      {"Judgement", 20},     {"Justice", 11},           {"Strength", 8},
    {"Temperance", 14},  {"The Fool", 0},        {"The Chariot", 7},    {"The Devil", 15},         {"The Emperor", 4},
    {"The Empress", 3},  {"The Hanged Man", 12}, {"The Hierophant", 5}, {"The High Priestess", 2}, {"The Lovers", 6},
    {"The Magician", 1}, {"The Moon", 18},       {"The Star", 17},      {"The Sun", 19},           {"The Tower", 16},
    {"The World", 21},   {"Wheel Fortune", 10},
}};

const char *const kSuitWords[] = {"Cups", "Pentacles", "Swords", "Wands"};
const char *const kRankWords[] = {"Two",  "Three", "Four", "Five", "Six",    "Seven", "Eight",
                                  "Nine", "Ten",   "Ace",  "King", "Knight", "Page",  "Queen"};

// ---------------------------------------------------------------------------
// Geometry of every card, in card pixels. The picture is drawn three times as
// large and scaled down, which keeps thin lines and small text smooth.

constexpr int kOversample = 3;
const QRectF kPanel(6, 6, 130, 238);
const QRectF kPicture(12, 26, kPictureWidth, kPictureHeight);
const QRectF kNamePlate(10, 207, 122, 31);
const QColor kParchment(0xF8, 0xF0, 0xDC);
// The major cards share one frame; each brings its own sky.
const Palette kMajorPalette{QColor(0x36, 0x16, 0x40), QColor(0x6E, 0x34, 0x7C), QColor(0xF6, 0xEC, 0xD8), QColor()};

// ---------------------------------------------------------------------------
// Pip cards: the symbols set out in the picture like the pips of a playing card.

struct Pip {
    double x, y; // in the picture, 0..1
};

std::vector<Pip> pipLayout(int count)
{
    const double l = 0.22, m = 0.5, r = 0.78;
    switch (count) {
    case 2: return {{m, 0.22}, {m, 0.78}};
    case 3: return {{m, 0.17}, {m, 0.5}, {m, 0.83}};
    case 4: return {{l, 0.24}, {r, 0.24}, {l, 0.76}, {r, 0.76}};
    case 5: return {{l, 0.2}, {r, 0.2}, {m, 0.5}, {l, 0.8}, {r, 0.8}};
    case 6: return {{l, 0.17}, {r, 0.17}, {l, 0.5}, {r, 0.5}, {l, 0.83}, {r, 0.83}};
    case 7: return {{l, 0.17}, {r, 0.17}, {m, 0.335}, {l, 0.5}, {r, 0.5}, {l, 0.83}, {r, 0.83}};
    case 8: return {{l, 0.15}, {r, 0.15}, {m, 0.325}, {l, 0.5}, {r, 0.5}, {m, 0.675}, {l, 0.85}, {r, 0.85}};
    case 9:
        return {{l, 0.12}, {r, 0.12}, {l, 0.373}, {r, 0.373}, {m, 0.5}, {l, 0.627}, {r, 0.627}, {l, 0.88}, {r, 0.88}};
    case 10:
        return {{l, 0.12},  {r, 0.12},  {m, 0.245}, {l, 0.373}, {r, 0.373},
                {l, 0.627}, {r, 0.627}, {m, 0.755}, {l, 0.88},  {r, 0.88}};
    default: return {{m, 0.5}};
    }
}

double pipSize(int count)
{
    static const double sizes[] = {0, 0, 50, 44, 46, 42, 40, 38, 36, 34, 33};
    return sizes[count];
}

// Swords and wands stand upright side by side, in one row or two; the swords
// point up and down in turn so that their guards pass each other.
void drawTallPips(QPainter &p, Suit suit, int count)
{
    const int rows = count <= 5 ? 1 : 2;
    const double h = rows == 2 ? 78 : count <= 3 ? 150 : count == 4 ? 140 : 130;
    int drawn = 0;
    for (int row = 0; row < rows; ++row) {
        const int inRow = rows == 1 ? count : (row == 0 ? (count + 1) / 2 : count / 2);
        const double y = rows == 1 ? kPictureHeight / 2 : (row == 0 ? 45 : 131);
        const double spacing = qMin(34.0, 98.0 / inRow);
        for (int i = 0; i < inRow; ++i, ++drawn) {
            const double x = kPictureWidth / 2 + (i - (inRow - 1) / 2.0) * spacing;
            const bool turned = (i + row) % 2 == 1;
            if (suit == Suit::Swords)
                drawSword(p, QPointF(x, y), h, turned ? 180 : 0);
            else
                drawWand(p, QPointF(x, y), h, inRow >= 4 ? 0 : (turned ? 4 : -4));
        }
    }
}

void drawPips(QPainter &p, Suit suit, int count)
{
    const Palette pal = suitPalette(suit);
    // A faint panel behind the pips in the suit's colour.
    p.setPen(QPen(pal.main, 0.8));
    p.setBrush(pal.light);
    p.drawRoundedRect(QRectF(0.5, 0.5, kPictureWidth - 1, kPictureHeight - 1), 6, 6);
    if (isTall(suit)) {
        drawTallPips(p, suit, count);
        return;
    }
    const double h = pipSize(count);
    for (const Pip &pip : pipLayout(count))
        drawSuitSymbol(p, suit, QPointF(8 + pip.x * (kPictureWidth - 16), 4 + pip.y * (kPictureHeight - 8)), h);
}

void drawAce(QPainter &p, Suit suit)
{
    const Palette pal = suitPalette(suit);
    const QPointF c(kPictureWidth / 2, kPictureHeight / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, kPictureHeight, pal.sky.lighter(112), pal.light));
    p.drawPath(archPath(QRectF(0, 0, kPictureWidth, kPictureHeight)));
    // A sunburst behind the single large symbol.
    drawGlow(p, c, 62, QColor(0xFF, 0xF6, 0xD0, 230));
    QColor ray = kGold;
    ray.setAlpha(150);
    drawRays(p, c, 34, 58, 24, ray, 1.6, 7.5);
    ray.setAlpha(90);
    drawRays(p, c, 30, 52, 24, ray, 0.8, 0);
    for (int i = 0; i < 4; ++i) {
        const double a = qDegreesToRadians(45.0 + i * 90);
        drawSparkle(p, c + QPointF(50 * qCos(a), 66 * qSin(a)), 5, kGold);
    }
    drawSuitSymbol(p, suit, c, isTall(suit) ? 150 : 92);
}

// ---------------------------------------------------------------------------
// Court cards: a figure in the suit's colours with its headgear and emblem.

void drawHorseHead(QPainter &p, QPointF at, double s, const QColor &coat)
{
    // In profile, looking left; `at` is the muzzle, `s` the head's length.
    p.save();
    p.translate(at);
    p.scale(s, s);
    const double line = 1.0 / s;
    QPainterPath head;
    head.moveTo(0.0, 0.0);
    head.cubicTo(-0.05, -0.1, 0.0, -0.22, 0.12, -0.3);
    head.lineTo(0.55, -0.75);
    head.lineTo(0.62, -0.95); // ear
    head.lineTo(0.7, -0.76);
    head.cubicTo(0.95, -0.6, 1.1, -0.2, 1.15, 0.5);
    head.lineTo(0.7, 0.5);
    head.cubicTo(0.62, 0.2, 0.45, 0.08, 0.28, 0.12);
    head.cubicTo(0.15, 0.16, 0.05, 0.12, 0.0, 0.0);
    head.closeSubpath();
    p.setPen(QPen(kInk, 1.0 * line));
    p.setBrush(vertical(-0.9, 0.5, coat.lighter(115), coat.darker(112)));
    p.drawPath(head);
    // Mane along the neck.
    QPainterPath mane;
    mane.moveTo(0.68, -0.78);
    mane.cubicTo(0.95, -0.62, 1.08, -0.25, 1.15, 0.5);
    mane.lineTo(1.25, 0.5);
    mane.cubicTo(1.2, -0.2, 1.05, -0.7, 0.72, -0.86);
    mane.closeSubpath();
    p.setBrush(kWoodDark);
    p.drawPath(mane);
    // Eye, nostril and the bridle.
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.42, -0.5), 0.045, 0.035);
    p.setPen(QPen(kInk, 1.0 * line));
    p.drawPoint(QPointF(0.08, -0.08));
    p.setPen(QPen(QColor(0x8A, 0x1E, 0x1E), 2.0 * line));
    p.drawLine(QPointF(0.2, -0.28), QPointF(0.3, 0.1));
    p.drawLine(QPointF(0.25, -0.1), QPointF(0.7, -0.6));
    p.restore();
}

void drawFace(QPainter &p, QPointF c, double r, bool beard, const QColor &hair, bool longHair)
{
    p.setPen(ink(0.9, kSkinLine));
    if (longHair) {
        p.setBrush(hair);
        QPainterPath locks;
        locks.addRoundedRect(QRectF(c.x() - r * 1.2, c.y() - r * 1.05, r * 2.4, r * 3.0), r * 0.9, r * 0.9);
        p.drawPath(locks);
    }
    p.setBrush(kSkin);
    p.drawEllipse(c, r * 0.9, r);
    if (!longHair) {
        p.setBrush(hair);
        p.drawChord(QRectF(c.x() - r * 0.92, c.y() - r * 1.04, r * 1.84, r * 1.3), 10 * 16, 160 * 16);
    }
    if (beard) {
        QPainterPath b;
        b.moveTo(c.x() - r * 0.86, c.y() + r * 0.05);
        b.quadTo(c.x() - r * 0.6, c.y() + r * 1.7, c.x(), c.y() + r * 1.65);
        b.quadTo(c.x() + r * 0.6, c.y() + r * 1.7, c.x() + r * 0.86, c.y() + r * 0.05);
        b.quadTo(c.x(), c.y() + r * 0.75, c.x() - r * 0.86, c.y() + r * 0.05);
        p.setBrush(hair);
        p.drawPath(b);
    }
    // A calm face: eyes and a small mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.05), r * 0.1, r * 0.12);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.05), r * 0.1, r * 0.12);
    if (!beard) {
        p.setPen(ink(0.8, QColor(0xA0, 0x40, 0x40)));
        p.drawLine(c + QPointF(-r * 0.18, r * 0.5), c + QPointF(r * 0.18, r * 0.5));
    }
}

void drawRobe(QPainter &p, QPointF neck, double shoulders, double hem, double bottom, const Palette &pal)
{
    QPainterPath robe;
    robe.moveTo(neck.x() - 6, neck.y());
    robe.cubicTo(neck.x() - shoulders / 2, neck.y() + 1, neck.x() - shoulders / 2 - 2, neck.y() + 10,
                 neck.x() - shoulders / 2, neck.y() + 18);
    robe.lineTo(neck.x() - hem / 2, bottom);
    robe.lineTo(neck.x() + hem / 2, bottom);
    robe.lineTo(neck.x() + shoulders / 2, neck.y() + 18);
    robe.cubicTo(neck.x() + shoulders / 2 + 2, neck.y() + 10, neck.x() + shoulders / 2, neck.y() + 1, neck.x() + 6,
                 neck.y());
    robe.closeSubpath();
    QLinearGradient cloth(neck.x() - hem / 2, 0, neck.x() + hem / 2, 0);
    cloth.setColorAt(0, pal.main.lighter(125));
    cloth.setColorAt(0.5, pal.main);
    cloth.setColorAt(1, pal.main.darker(135));
    p.setPen(ink(1.0));
    p.setBrush(cloth);
    p.drawPath(robe);
    // Gold trim down the front and a collar.
    p.setPen(QPen(kGold, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(neck.x(), neck.y() + 8), QPointF(neck.x(), bottom));
    p.setPen(ink(0.9));
    p.setBrush(kGoldLight);
    p.drawChord(QRectF(neck.x() - 12, neck.y() - 6, 24, 16), 180 * 16, 180 * 16);
}

void drawThrone(QPainter &p, bool rounded, const Palette &pal)
{
    const QRectF back(16, 44, 86, 132);
    QPainterPath path;
    if (rounded) {
        path = archPath(back);
    } else {
        path.addRect(back.adjusted(0, 14, 0, 0));
        path.addRect(QRectF(back.left() + 10, back.top(), back.width() - 20, 16));
        path = path.simplified();
    }
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(vertical(back.top(), back.bottom(), pal.dark.lighter(150), pal.dark));
    p.drawPath(path);
    // Finials on the posts.
    p.setPen(ink(0.8));
    p.setBrush(kGold);
    if (!rounded) {
        p.drawEllipse(QPointF(back.left() + 4, back.top() + 10), 4, 4);
        p.drawEllipse(QPointF(back.right() - 4, back.top() + 10), 4, 4);
    } else {
        p.drawPath(starPath(QPointF(kPictureWidth / 2, back.top() + 10), 6, 2.6, 5));
    }
}

QColor knightHorse(Suit suit)
{
    switch (suit) {
    case Suit::Cups: return QColor(0xEC, 0xEA, 0xE4);
    case Suit::Pentacles: return QColor(0x6E, 0x44, 0x26);
    case Suit::Swords: return QColor(0x9A, 0x9C, 0xA4);
    case Suit::Wands: return QColor(0xC0, 0x7A, 0x3C);
    }
    return {};
}

void drawCourt(QPainter &p, Suit suit, Rank rank)
{
    const Palette pal = suitPalette(suit);
    const double cx = kPictureWidth / 2;
    // The scene: an arch of sky over the suit's ground.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, kPictureHeight, pal.sky, pal.light));
    p.drawPath(archPath(QRectF(0, 0, kPictureWidth, kPictureHeight)));
    p.setBrush(pal.main.lighter(150));
    p.drawPath(hillPath(150, 4, 1.0 + static_cast<int>(suit)));

    const bool seated = rank == Rank::King || rank == Rank::Queen;
    if (seated)
        drawThrone(p, rank == Rank::Queen, pal);
    if (rank == Rank::Page) {
        p.setBrush(pal.main.lighter(125));
        p.drawPath(hillPath(140, 6, 3.0 + static_cast<int>(suit)));
    }

    const QColor hair = rank == Rank::Queen  ? QColor(0x8A, 0x4A, 0x1E)
                        : rank == Rank::King ? QColor(0x9A, 0x9A, 0x9A)
                                             : QColor(0x6A, 0x3A, 0x16);
    const double headY = rank == Rank::Page ? 70 : 62;
    const double r = rank == Rank::Page ? 12 : 13;
    if (rank == Rank::Queen)
        drawFace(p, QPointF(cx, headY), r, false, hair, true);
    drawRobe(p, QPointF(cx, headY + r + 3), rank == Rank::Page ? 40 : 48, rank == Rank::Page ? 56 : 84, kPictureHeight,
             pal);
    if (rank != Rank::Queen && rank != Rank::Knight)
        drawFace(p, QPointF(cx, headY), r, rank == Rank::King, hair, false);

    switch (rank) {
    case Rank::King: drawCrown(p, QPointF(cx, headY - r * 0.7), 28, Crown::King); break;
    case Rank::Queen: drawCrown(p, QPointF(cx, headY - r * 0.75), 24, Crown::Queen); break;
    case Rank::Knight: {
        // A helm with a visor slit and a plume in the suit's colour.
        const QPointF c(cx, headY);
        QPainterPath plume;
        plume.moveTo(c + QPointF(0, -r));
        plume.cubicTo(c + QPointF(10, -r - 22), c + QPointF(30, -r - 12), c + QPointF(34, -r + 8));
        plume.cubicTo(c + QPointF(24, -r - 6), c + QPointF(12, -r - 8), c + QPointF(4, -r + 2));
        plume.closeSubpath();
        p.setPen(ink(0.9));
        p.setBrush(pal.main.lighter(120));
        p.drawPath(plume);
        QPainterPath helm;
        helm.addRoundedRect(QRectF(c.x() - r, c.y() - r * 1.1, 2 * r, r * 2.3), r * 0.9, r * 0.9);
        QLinearGradient steel(c.x() - r, 0, c.x() + r, 0);
        steel.setColorAt(0, kSteelLight);
        steel.setColorAt(0.6, kSteel);
        steel.setColorAt(1, kSteelDark);
        p.setBrush(steel);
        p.drawPath(helm);
        p.setPen(ink(2.0));
        p.drawLine(c + QPointF(-r * 0.65, -r * 0.05), c + QPointF(r * 0.65, -r * 0.05));
        p.setPen(ink(0.8));
        p.drawLine(c + QPointF(0, r * 0.25), c + QPointF(0, r * 1.0));
        break;
    }
    case Rank::Page: {
        // A soft cap with a feather.
        const QPointF c(cx, headY - r * 0.55);
        p.setPen(ink(0.9));
        p.setBrush(kLeaf.lighter(130));
        p.drawPath(leafPath(c + QPointF(6, -4), 22, 5, 40));
        p.setBrush(pal.main.darker(115));
        p.drawEllipse(c, r * 1.2, r * 0.5);
        p.drawChord(QRectF(c.x() - r * 0.9, c.y() - r * 0.8, r * 1.8, r * 1.4), 0, 180 * 16);
        break;
    }
    default: break;
    }

    // The emblem: swords and wands held upright at the side, cups and coins
    // held before the chest in both hands.
    const bool tall = isTall(suit);
    const double drop = rank == Rank::Page ? 7 : 0; // the page stands, shorter
    const double shoulder = rank == Rank::Page ? 18 : 21;
    const QColor sleeve = pal.main.darker(112);
    const auto arm = [&p, &sleeve](const QPolygonF &joints) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 9.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(joints);
        p.setPen(QPen(sleeve, 7.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(joints);
    };
    const auto hand = [&p](QPointF at) {
        p.setPen(ink(0.8, kSkinLine));
        p.setBrush(kSkin);
        p.drawEllipse(at, 4.6, 4.2);
    };
    if (tall) {
        const QPointF grip(cx + 30, 118 + drop);
        if (rank != Rank::Knight) {
            const QPointF rest(cx - 12, 126 + drop);
            arm(QPolygonF({QPointF(cx - shoulder, 94 + drop), QPointF(cx - shoulder - 3, 114 + drop), rest}));
            hand(rest);
        }
        arm(QPolygonF({QPointF(cx + shoulder, 94 + drop), QPointF(cx + shoulder + 8, 106 + drop), grip}));
        const double h = rank == Rank::Page ? 96 : 108;
        drawSuitSymbol(p, suit, grip - QPointF(0, 0.325 * h), h);
        hand(grip);
    } else if (rank == Rank::Knight) {
        // Riding, the knight holds it out to the side, clear of the horse.
        const QPointF centre(cx + 30, 106);
        arm(QPolygonF({QPointF(cx + shoulder, 94), QPointF(cx + shoulder + 6, 116), centre + QPointF(0, 14)}));
        drawSuitSymbol(p, suit, centre, 34);
        hand(centre + QPointF(0, 15));
    } else {
        const QPointF centre(cx, 118 + drop);
        for (int side : {-1, 1})
            arm(QPolygonF({QPointF(cx + side * shoulder, 94 + drop), QPointF(cx + side * (shoulder + 3), 112 + drop),
                           centre + QPointF(side * 16, 8)}));
        drawSuitSymbol(p, suit, centre, rank == Rank::Page ? 38 : 40);
        hand(centre + QPointF(-16, 8));
        hand(centre + QPointF(16, 8));
    }
    if (rank == Rank::Knight)
        drawHorseHead(p, QPointF(2, 130), 46, knightHorse(suit));
}

QString romanNumeral(int n)
{
    if (n == 0)
        return QStringLiteral("0");
    static const std::pair<int, const char *> parts[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString text;
    for (const auto &[value, letters] : parts) {
        while (n >= value) {
            text += QLatin1String(letters);
            n -= value;
        }
    }
    return text;
}

// ---------------------------------------------------------------------------
// The frame round every card.

QFont nameFont(double pixels, bool condensed = false)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(qRound(pixels));
    font.setBold(true);
    if (condensed)
        font.setStretch(QFont::Condensed);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The largest face that fits the name on one line: the full width down to
// 11 pixels, then the condensed face, which keeps long names larger.
QFont fittedNameFont(const QString &name, double width)
{
    for (bool condensed : {false, true}) {
        for (double pixels = 13; pixels >= (condensed ? 7 : 11); pixels -= 0.5) {
            const QFont font = nameFont(pixels, condensed);
            if (QFontMetricsF(font).horizontalAdvance(name) <= width)
                return font;
        }
    }
    return nameFont(7, true);
}

void drawFrame(QPainter &p, const Palette &pal)
{
    p.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), pal.dark);
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.6, 2.6, kCardWidth - 5.2, kCardHeight - 5.2), 6, 6);
    QRadialGradient paper(QPointF(kCardWidth / 2, kCardHeight * 0.42), kCardHeight * 0.62);
    paper.setColorAt(0, kParchment);
    paper.setColorAt(1, kParchment.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRoundedRect(kPanel, 4, 4);
}

void drawNamePlate(QPainter &p, const QString &name, const Palette &pal)
{
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(vertical(kNamePlate.top(), kNamePlate.bottom(), pal.main, pal.dark));
    p.drawRoundedRect(kNamePlate, 5, 5);
    p.setPen(QPen(kGoldLight, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kNamePlate.adjusted(2.2, 2.2, -2.2, -2.2), 3.5, 3.5);
    const QRectF textBox = kNamePlate.adjusted(6, 2, -6, -2);
    p.setFont(fittedNameFont(name, textBox.width()));
    p.setPen(QColor(0x20, 0x10, 0x08, 160));
    p.drawText(textBox.translated(0.6, 0.7), Qt::AlignCenter, name);
    p.setPen(QColor(0xFF, 0xF6, 0xDC));
    p.drawText(textBox, Qt::AlignCenter, name);
}

// The head of the card: its number between two small emblems.
void drawHeader(QPainter &p, const CardFace &face, const Palette &pal)
{
    const double y = 16;
    QString label;
    if (face.major)
        label = romanNumeral(face.number);
    else if (face.rank <= Rank::Ten)
        label = romanNumeral(static_cast<int>(face.rank) + 2);
    else if (face.rank == Rank::Ace)
        label = QStringLiteral("I");
    if (face.major) {
        drawSmallStar(p, QPointF(18, y), 5, kGold);
        drawSmallStar(p, QPointF(kCardWidth - 18, y), 5, kGold);
    } else {
        drawSuitSymbol(p, face.suit, QPointF(18, y), 14, isTall(face.suit) ? 35 : 0);
        drawSuitSymbol(p, face.suit, QPointF(kCardWidth - 18, y), 14, isTall(face.suit) ? -35 : 0);
    }
    p.setPen(QPen(pal.main, 0.8));
    p.drawLine(QPointF(30, y), QPointF(kCardWidth / 2 - 16, y));
    p.drawLine(QPointF(kCardWidth / 2 + 16, y), QPointF(kCardWidth - 30, y));
    if (!label.isEmpty()) {
        p.setFont(nameFont(11));
        p.setPen(pal.dark);
        p.drawText(QRectF(kCardWidth / 2 - 20, y - 8, 40, 16), Qt::AlignCenter, label);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(pal.main);
        p.drawPath(starPath(QPointF(kCardWidth / 2, y), 4, 4 * 0.42, 4, 0));
    }
}

// The scene's window: the sky, then the scene clipped to the arch, then its rim.
void drawScene(QPainter &p, const QColor &top, const QColor &bottom, const std::function<void(QPainter &)> &scene)
{
    const QPainterPath arch = archPath(QRectF(0, 0, kPictureWidth, kPictureHeight));
    p.save();
    p.setClipPath(arch);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, kPictureHeight, top, bottom));
    p.drawRect(QRectF(0, 0, kPictureWidth, kPictureHeight));
    scene(p);
    p.restore();
    p.setPen(QPen(kGoldDark, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
}

} // namespace

CardFace cardFace(int index)
{
    CardFace face;
    if (index < kMajorCount) {
        face.major = true;
        face.number = kMajors[index].number;
        return face;
    }
    // The Twos of Cups, Swords and Wands come first; the Two of Pentacles comes last.
    if (index <= 24) {
        static const Suit twos[] = {Suit::Cups, Suit::Swords, Suit::Wands};
        face.suit = twos[index - 22];
        face.rank = Rank::Two;
    } else if (index == kCardCount - 1) {
        face.suit = Suit::Pentacles;
        face.rank = Rank::Two;
    } else {
        face.rank = static_cast<Rank>(1 + (index - 25) / 4);
        face.suit = static_cast<Suit>((index - 25) % 4);
    }
    return face;
}

QString suitWord(Suit suit)
{
    return QString::fromLatin1(kSuitWords[static_cast<int>(suit)]);
}

QString rankWord(Rank rank)
{
    return QString::fromLatin1(kRankWords[static_cast<int>(rank)]);
}

QString cardName(int index)
{
    if (index < kMajorCount)
        return QString::fromLatin1(kMajors[index].name);
    const CardFace face = cardFace(index);
    return rankWord(face.rank) + QStringLiteral(" of ") + suitWord(face.suit);
}

QImage drawCard(int index)
{
    const CardFace face = cardFace(index);
    const Palette pal = face.major ? kMajorPalette : suitPalette(face.suit);
    QImage big(kCardWidth * kOversample, kCardHeight * kOversample, QImage::Format_RGB32);
    big.fill(pal.dark);
    {
        QPainter p(&big);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.scale(kOversample, kOversample);
        drawFrame(p, pal);
        drawHeader(p, face, pal);
        p.save();
        p.translate(kPicture.topLeft());
        if (face.major) {
            const MajorScene &scene = majorScene(face.number);
            drawScene(p, scene.skyTop, scene.skyBottom, [&scene](QPainter &q) { scene.draw(q); });
        } else if (face.rank <= Rank::Ten) {
            drawPips(p, face.suit, static_cast<int>(face.rank) + 2);
        } else if (face.rank == Rank::Ace) {
            drawAce(p, face.suit);
            p.setPen(QPen(kGoldDark, 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(archPath(QRectF(0, 0, kPictureWidth, kPictureHeight)));
        } else {
            const Palette suitPal = suitPalette(face.suit);
            drawScene(p, suitPal.sky, suitPal.light, [&face](QPainter &q) { drawCourt(q, face.suit, face.rank); });
        }
        p.restore();
        drawNamePlate(p, cardName(index), pal);
    }
    return big.scaled(kCardWidth, kCardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage drawContactSheet(int columns)
{
    constexpr int gap = 6;
    const int rows = (kCardCount + columns - 1) / columns;
    QImage sheet(gap + columns * (kCardWidth + gap), gap + rows * (kCardHeight + gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x34));
    QPainter p(&sheet);
    for (int index = 0; index < kCardCount; ++index) {
        const int x = gap + (index % columns) * (kCardWidth + gap);
        const int y = gap + (index / columns) * (kCardHeight + gap);
        p.drawImage(x, y, drawCard(index));
    }
    return sheet;
}

} // namespace hexaloom::cards
