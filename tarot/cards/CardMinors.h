#pragma once

#include "CardArt.h"
#include "CardFigures.h"

#include <array>
#include <QColor>
#include <QPointF>

class QPainter;

namespace hexaloom::cards::art {

// A suit card's scene, painted into the picture's arched window over the
// suit's sky: a numbered card's or an Ace's small scene with its symbols still
// easy to count, or a court card's figure in its suit's setting.
void drawSuitScene(QPainter &p, Suit suit, Rank rank);

// Each numbered card and Ace is one short scene on its suit's sky, made from
// the card's meaning, with its symbols drawn large and apart so they still
// count at a glance. A suit's ten scenes, the Ace's and then the Two's to the
// Ten's, each suit in its own file.
using MinorScene = void (*)(QPainter &);
using SuitScenes = std::array<MinorScene, 10>;
extern const SuitScenes kCupsScenes;
extern const SuitScenes kPentaclesScenes;
extern const SuitScenes kSwordsScenes;
extern const SuitScenes kWandsScenes;

// What the suits' scenes share.
void cup(QPainter &p, QPointF c, double h, double angle = 0);
void coin(QPainter &p, QPointF c, double h);
// A sword stuck point down in the ground at `tip`, leaning by `lean` degrees.
void swordInGround(QPainter &p, QPointF tip, double h, double lean = 0);
// A sword held with its grip at `grip`, pointing along `angle` (0 points up).
void swordHeld(QPainter &p, QPointF grip, double h, double angle);
// The wands of a scene are long and slim, so that several stand clear of each other.
inline constexpr double kSlim = 0.6;
void wand(QPainter &p, QPointF c, double h, double angle = 0);
// A wand whose lower end is at `foot`, leaning by `angle` degrees.
void wandFrom(QPainter &p, QPointF foot, double h, double angle = 0);
void nightSky(QPainter &p, const QColor &top, const QColor &bottom);
void flowersIn(QPainter &p, QPointF brim, double w);                     // three white flowers over a cup's brim
Figure person(QPointF feet, double h, Dress dress, const QColor &cloth); // standing, dressed in one cloth

// Every Ace's symbol is held out by a hand coming from a cloud at the
// picture's side (`side` -1 for the left, 1 for the right). The arm and cloud
// go under the symbol; the fingers over it: a fist round a sword's or wand's
// grip, or the fingertips of an open palm under a cup or coin.
enum class AceHold { Grip, Palm };
void aceArm(QPainter &p, QPointF hand, int side, AceHold hold);
void aceFingers(QPainter &p, QPointF hand, int side, AceHold hold);

} // namespace hexaloom::cards::art
