#pragma once

#include "CardArt.h"
#include "CardPalette.h"

#include <initializer_list>
#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

class QPainter;

namespace hexaloom::cards::art {

// The shapes that the card painters share; their colours are in CardPalette.h.

// A card's picture, in the arched window between its head and its name plate.
inline constexpr double kPictureWidth = 118;
inline constexpr double kPictureHeight = 176;

struct Palette {
    QColor dark;  // the frame
    QColor main;  // robes, name plate
    QColor light; // the panel's tint
    QColor sky;   // the top of a picture's sky
};

Palette suitPalette(Suit suit);

QPen ink(double width, const QColor &colour = kInk); // round-capped outline
QLinearGradient vertical(double top, double bottom, const QColor &a, const QColor &b);
// Polished plate from side to side: light at `left`, the steel itself `middle` of the
// way across (0 to 1), dark at `right`.
QLinearGradient steelAcross(double left, double right, double middle);

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);
QPainterPath heartPath(QPointF c, double s);
QPainterPath leafPath(QPointF base, double length, double width, double angleDegrees);
QPainterPath archPath(const QRectF &r); // a round-topped window
QPainterPath hillPath(double y, double amplitude, double phase, double width = kPictureWidth,
                      double bottom = kPictureHeight);
QPainterPath mountainPath(const std::initializer_list<QPointF> &peaks, double bottom = kPictureHeight);
QPainterPath lemniscate(QPointF c, double a); // the figure of eight lying down

void drawRays(QPainter &p, QPointF c, double r0, double r1, int count, const QColor &colour, double width,
              double turnDegrees = 0);
void drawGlow(QPainter &p, QPointF c, double radius, QColor colour);
void drawCloud(QPainter &p, QPointF c, double w, const QColor &fill = QColor(0xFA, 0xFA, 0xFC));
void drawSmallStar(QPainter &p, QPointF c, double r, const QColor &fill = kGoldLight);
void drawSparkle(QPainter &p, QPointF c, double r, const QColor &fill);
void drawPillar(QPainter &p, const QRectF &shaft, const QColor &stone);

enum class Crown { King, Queen, Imperial };
void drawCrown(QPainter &p, QPointF base, double w, Crown kind);

// The suit symbols, each in a box `h` high centred on `c`; swords and wands
// are tall and narrow, cups and pentacles about as wide as high.
void drawCup(QPainter &p, QPointF c, double h, const Palette &pal);
void drawPentacle(QPainter &p, QPointF c, double h, const Palette &pal);
void drawSword(QPainter &p, QPointF c, double h, double angle = 0, const QColor &grip = QColor(0x7A, 0x2A, 0x1E));
// A long wand can be drawn slimmer than the symbol's own proportions.
void drawWand(QPainter &p, QPointF c, double h, double angle = 0, double slim = 1);
void drawSuitSymbol(QPainter &p, Suit suit, QPointF c, double h, double angle = 0);
bool isTall(Suit suit);

} // namespace hexaloom::cards::art
