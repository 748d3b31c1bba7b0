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

void aceArm(QPainter &p, QPointF hand, int side, AceHold hold)
{
    const QPointF cloud(side > 0 ? kPictureWidth - 12 : 12, hand.y() + (hold == AceHold::Palm ? 16 : 8));
    const QPointF wrist = hand + QPointF(side * 7, hold == AceHold::Palm ? 3 : 1);
    QPainterPath arm;
    arm.moveTo(cloud);
    arm.quadTo(QPointF((cloud.x() + wrist.x()) / 2, wrist.y() + 6), wrist);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSkinLine, 7.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(QPen(kSkin, 5.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    drawGlow(p, cloud, 22, QColor(0xFF, 0xFF, 0xF0, 200));
    drawCloud(p, cloud + QPointF(side * 4, 2), 40);
    if (hold == AceHold::Palm) {
        p.setPen(ink(0.7, kSkinLine));
        p.setBrush(kSkin);
        p.drawEllipse(hand + QPointF(side * 1.5, 2.5), 8, 3.6);
    }
}

void aceFingers(QPainter &p, QPointF hand, int side, AceHold hold)
{
    p.setPen(ink(0.7, kSkinLine));
    p.setBrush(kSkin);
    if (hold == AceHold::Palm) {
        // The thumb on the near side and the fingers' tips on the far side of the foot.
        p.drawEllipse(hand + QPointF(-side * 6.5, -0.5), 2.2, 3.2);
        p.drawEllipse(hand + QPointF(side * 7.5, 0), 2.4, 3.0);
        return;
    }
    p.drawRoundedRect(QRectF(hand.x() - 5, hand.y() - 5.5, 10, 11), 4, 4);
    p.setPen(ink(0.5, kSkinLine));
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(hand.x() - side * 4.6, hand.y() - 5.5 + i * 2.75),
                   QPointF(hand.x() - side * 1.4, hand.y() - 5.5 + i * 2.75));
    p.drawArc(QRectF(hand.x() + (side > 0 ? 0.5 : -4.5), hand.y() - 5, 4, 5), side > 0 ? 90 * 16 : 0, 90 * 16 * side);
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
