#pragma once

#include "CardArt.h"

#include <initializer_list>
#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

class QPainter;

namespace hexaloom::cards::art {

// The shapes and colours that the card painters share.

// A card's picture, in the arched window between its head and its name plate.
inline constexpr double kPictureWidth = 118;
inline constexpr double kPictureHeight = 176;

struct Palette {
    QColor dark;  // the frame
    QColor main;  // robes, name plate
    QColor light; // the panel's tint
    QColor sky;   // the top of a picture's sky
};

inline const QColor kInk(0x3A, 0x28, 0x18);
inline const QColor kGoldLight(0xF8, 0xE0, 0x8E);
inline const QColor kGold(0xD8, 0xA6, 0x38);
inline const QColor kGoldDark(0x8C, 0x62, 0x16);
inline const QColor kSteelLight(0xF6, 0xF8, 0xFA);
inline const QColor kSteel(0xB4, 0xBE, 0xCA);
inline const QColor kSteelDark(0x5E, 0x68, 0x76);
inline const QColor kWoodLight(0xCE, 0x8E, 0x4E);
inline const QColor kWood(0x9A, 0x5C, 0x28);
inline const QColor kWoodDark(0x58, 0x32, 0x12);
inline const QColor kLeaf(0x5A, 0x9A, 0x36);
inline const QColor kLeafDark(0x2E, 0x5E, 0x1A);
inline const QColor kSkin(0xF2, 0xD0, 0xAA);
inline const QColor kSkinLine(0x8A, 0x58, 0x36);

Palette suitPalette(Suit suit);

QPen ink(double width, const QColor &colour = kInk); // round-capped outline
QLinearGradient vertical(double top, double bottom, const QColor &a, const QColor &b);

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
