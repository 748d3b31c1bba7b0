#pragma once

#include "CardShapes.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace hexaloom::cards::art {

// Settings and things that many scenes share: the lights of the sky, land and
// water, buildings, furniture and small objects.

void drawSun(QPainter &p, QPointF c, double r);      // a disc in a ring of rays
void drawMoonDisc(QPainter &p, QPointF c, double r); // full, with the crescent inside it
void drawCrescent(QPainter &p, QPointF c, double r, double turnDegrees = 0);
void drawStarBurst(QPainter &p, QPointF c, double r, int points, const QColor &fill);

// Land: a band of ground whose top waves about `y`.
void drawGround(QPainter &p, double y, const QColor &colour, double amplitude = 3, double phase = 0);
// Water from `y` down, with a few bright ripples.
void drawWater(QPainter &p, double y, const QColor &colour);
void drawRipples(QPainter &p, double y, double left, double right, const QColor &colour);
// A river across the picture, between its far bank and its near bank: each a
// curve from the picture's left edge to its right.
struct Bank {
    double left;   // where it meets the left edge
    QPointF bend1; // the curve's two control points, the left one first
    QPointF bend2;
    double right; // where it meets the right edge
};
void drawRiver(QPainter &p, const Bank &far, const Bank &near);

void drawTree(QPainter &p, QPointF base, double height, const QColor &leaves, const QColor &fruit = QColor());
void drawCypress(QPainter &p, QPointF base, double height, const QColor &leaves);
void drawFlower(QPainter &p, QPointF c, double r, const QColor &petals, const QColor &heart = kGold);
void drawStem(QPainter &p, QPointF top, double length, double lean = 0);
void drawRose(QPainter &p, QPointF c, double r, const QColor &petals);
void drawGrassTufts(QPainter &p, double y, double left, double right, const QColor &colour, int count);

void drawCastle(QPainter &p, QPointF base, double s, const QColor &stone);
void drawHouse(QPainter &p, QPointF base, double s, const QColor &wall, const QColor &roof);
void drawWall(QPainter &p, const QRectF &r, const QColor &brick);
void drawArchway(QPainter &p, const QRectF &r, const QColor &stone); // a stone arch with its opening
void drawThrone(QPainter &p, const QRectF &back, const QColor &colour, bool rounded);
void drawSeat(QPainter &p, const QRectF &block, const QColor &colour); // a plain block to sit on
void drawTable(QPainter &p, const QRectF &top, const QColor &wood);
void drawBed(QPainter &p, const QRectF &r, const QColor &cover);
void drawTomb(QPainter &p, QPointF c, double w);
void drawBoat(QPainter &p, QPointF c, double w, const QColor &wood);
void drawShip(QPainter &p, QPointF c, double s, const QColor &sail);
void drawTent(QPainter &p, QPointF base, double s, const QColor &cloth);
void drawBird(QPainter &p, QPointF c, double s, const QColor &colour, bool spread = true);
void drawRainbow(QPainter &p, QPointF c, double r, double width);
void drawScales(QPainter &p, QPointF pivot, double span);
void drawKey(QPainter &p, QPointF c, double angle, const QColor &metal, double s = 1);
void drawLantern(QPainter &p, QPointF top, double s);
void drawTorch(QPainter &p, QPointF grip, double length, double angle);
void drawFlame(QPainter &p, QPointF base, double w, double h);
void drawScroll(QPainter &p, QPointF c, double w, double h);
void drawRain(QPainter &p, const QRectF &r, const QColor &colour);
void drawBanner(QPainter &p, QPointF top, double w, double h, const QColor &cloth, bool cross);
void drawTrumpet(QPainter &p, QPointF mouthpiece, double length, double angle);
void drawGlobe(QPainter &p, QPointF c, double r);

} // namespace hexaloom::cards::art
