#include "CardArt.h"
#include "CardCatalogue.h"
#include "CardMajors.h"
#include "CardMinors.h"
#include "CardShapes.h"

#include <array>
#include <functional>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace hexaloom::cards {

namespace {

using namespace art;

// The number each major card carries, in index order: Death is XIII, the
// Hermit IX, and so on to the Wheel's X.
const std::array<int, kMajorCount> kMajorNumbers{13, 9, 20, 11, 8, 14, 0,  7,  15, 4,  3,
                                                 12, 5, 2,  6,  1, 18, 17, 19, 16, 21, 10};

// ---------------------------------------------------------------------------
// Geometry of every card, in card pixels. The picture is drawn three times as
// large and scaled down, which keeps thin lines and small text smooth.

constexpr int kOversample = 3;
const QRectF kPanel(6, 6, 130, 238);
const QRectF kPicture(12, 26, kPictureWidth, kPictureHeight);
// The major cards share one frame; each brings its own sky.
const Palette kMajorPalette{QColor(0x36, 0x16, 0x40), QColor(0x6E, 0x34, 0x7C), QColor(0xF6, 0xEC, 0xD8), QColor()};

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

QFont nameFont(double pixels)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(qRound(pixels));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Every card's name in one size: a name too long for the plate breaks into two
// lines, before its last word where the rest fits ("Knight of / Pentacles").
constexpr double kNamePixels = 12;

QString plateLines(const QString &name, const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    for (qsizetype i = name.lastIndexOf(QLatin1Char(' ')); i > 0; i = name.lastIndexOf(QLatin1Char(' '), i - 1)) {
        if (metrics.horizontalAdvance(name.left(i)) <= width)
            return name.left(i) + QLatin1Char('\n') + name.mid(i + 1);
    }
    return name;
}

void drawFrame(QPainter &p, const Palette &pal)
{
    p.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), pal.dark);
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.6, 2.6, kCardWidth - 5.2, kCardHeight - 5.2), 6, 6);
    QRadialGradient paper(QPointF(kCardWidth / 2.0, kCardHeight * 0.42), kCardHeight * 0.62);
    paper.setColorAt(0, kParchment);
    paper.setColorAt(1, kParchment.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRoundedRect(kPanel, 4, 4);
}

void drawNamePlate(QPainter &p, const QString &name, const Palette &pal)
{
    const QRectF plate = kNamePlateRect;
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(vertical(plate.top(), plate.bottom(), pal.main, pal.dark));
    p.drawRoundedRect(plate, 5, 5);
    p.setPen(QPen(kGoldLight, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(2.2, 2.2, -2.2, -2.2), 3.5, 3.5);
    const QRectF textBox = plate.adjusted(6, 2, -6, -2);
    const QFont font = nameFont(kNamePixels);
    const QString text = plateLines(name, font, textBox.width());
    p.setFont(font);
    p.setPen(QColor(0x20, 0x10, 0x08, 160));
    p.drawText(textBox.translated(0.6, 0.7), Qt::AlignCenter, text);
    p.setPen(QColor(0xFF, 0xF6, 0xDC));
    p.drawText(textBox, Qt::AlignCenter, text);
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
    p.drawLine(QPointF(30, y), QPointF(kCardWidth / 2.0 - 16, y));
    p.drawLine(QPointF(kCardWidth / 2.0 + 16, y), QPointF(kCardWidth - 30, y));
    if (!label.isEmpty()) {
        p.setFont(nameFont(11));
        p.setPen(pal.dark);
        p.drawText(QRectF(kCardWidth / 2.0 - 20, y - 8, 40, 16), Qt::AlignCenter, label);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(pal.main);
        p.drawPath(starPath(QPointF(kCardWidth / 2.0, y), 4, 4 * 0.42, 4, 0));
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
        face.number = kMajorNumbers[index];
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

namespace {

Palette paletteOf(const CardFace &face)
{
    return face.major ? kMajorPalette : suitPalette(face.suit);
}

// Draws `scale` times the card's size, oversampled and smoothed down: the
// painter is scaled, so lines and text are drawn afresh at every size.
QImage drawLarge(const std::function<void(QPainter &)> &paint, const QColor &background, int scale = 1)
{
    // Two times over is enough once the card itself is drawn large.
    const int over = scale == 1 ? kOversample : 2;
    QImage big(kCardWidth * scale * over, kCardHeight * scale * over, QImage::Format_RGB32);
    big.fill(background);
    QPainter p(&big);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale * over, scale * over);
    paint(p);
    p.end();
    return big.scaled(kCardWidth * scale, kCardHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage drawCard(int index, int scale)
{
    const CardFace face = cardFace(index);
    const Palette pal = paletteOf(face);
    return drawLarge(
        [&](QPainter &p) {
            drawFrame(p, pal);
            drawHeader(p, face, pal);
            p.save();
            p.translate(kPicture.topLeft());
            if (face.major) {
                const MajorScene &scene = majorScene(face.number);
                drawScene(p, scene.skyTop, scene.skyBottom, [&scene](QPainter &q) { scene.draw(q); });
            } else {
                const Palette suit = suitPalette(face.suit);
                drawScene(p, suit.sky, suit.light, [&face](QPainter &q) { drawSuitScene(q, face.suit, face.rank); });
            }
            p.restore();
            drawNamePlate(p, tarot::catalogueName(index), pal);
        },
        pal.dark, scale);
}

QImage drawNamePlate(int index, const QString &name)
{
    const CardFace face = cardFace(index);
    const Palette pal = paletteOf(face);
    const QImage card = drawLarge(
        [&](QPainter &p) {
            drawFrame(p, pal);
            drawNamePlate(p, name, pal);
        },
        pal.dark);
    return card.copy(kNamePlateRect.toAlignedRect());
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
