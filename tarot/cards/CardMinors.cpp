#include "CardMinors.h"
#include "CardCourts.h"
#include "CardFigures.h"
#include "CardScenery.h"
#include "CardShapes.h"

#include <array>
#include <QPainter>

namespace hexaloom::cards::art {

void cup(QPainter &p, QPointF c, double h, double angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    drawCup(p, QPointF(0, 0), h, suitPalette(Suit::Cups));
    p.restore();
}

void coin(QPainter &p, QPointF c, double h)
{
    drawPentacle(p, c, h, suitPalette(Suit::Pentacles));
}

void swordInGround(QPainter &p, QPointF tip, double h, double lean)
{
    const QPointF offset = QTransform().rotate(180 + lean).map(QPointF(0, -0.5 * h));
    drawSword(p, tip - offset, h, 180 + lean);
}

void swordHeld(QPainter &p, QPointF grip, double h, double angle)
{
    const QPointF offset = QTransform().rotate(angle).map(QPointF(0, 0.32 * h));
    drawSword(p, grip - offset, h, angle);
}

void wand(QPainter &p, QPointF c, double h, double angle)
{
    drawWand(p, c, h, angle, kSlim);
}

void wandFrom(QPainter &p, QPointF foot, double h, double angle)
{
    const QPointF offset = QTransform().rotate(angle).map(QPointF(0, 0.48 * h));
    wand(p, foot - offset, h, angle);
}

void nightSky(QPainter &p, const QColor &top, const QColor &bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, kPictureHeight, top, bottom));
    p.drawRect(QRectF(0, 0, kPictureWidth, kPictureHeight));
}

void flowersIn(QPainter &p, QPointF brim, double w)
{
    for (int i = -1; i <= 1; ++i)
        drawFlower(p, brim + QPointF(i * w * 0.28, -2 - (i == 0 ? 2 : 0)), w * 0.16, QColor(0xFC, 0xFC, 0xF4));
}

Figure person(QPointF feet, double h, Dress dress, const QColor &cloth)
{
    Figure f = standing(feet, h);
    f.dress = dress;
    f.cloth = cloth;
    f.legs = cloth.darker(140);
    if (dress == Dress::Gown || dress == Dress::Robe)
        f.trim = QColor();
    return f;
}

namespace {

// By suit, in the order of Suit.
const std::array<const SuitScenes *, 4> kSuits{&kCupsScenes, &kPentaclesScenes, &kSwordsScenes, &kWandsScenes};

} // namespace

void drawSuitScene(QPainter &p, Suit suit, Rank rank)
{
    if (rank > Rank::Ace) {
        drawCourtScene(p, suit, rank);
        return;
    }
    const int count = rank == Rank::Ace ? 1 : static_cast<int>(rank) + 2;
    (*kSuits[static_cast<size_t>(suit)])[static_cast<size_t>(count - 1)](p);
}

} // namespace hexaloom::cards::art
