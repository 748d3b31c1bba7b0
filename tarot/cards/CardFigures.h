#pragma once

#include "CardShapes.h"

#include <functional>
#include <QColor>
#include <QPointF>

class QPainter;

namespace hexaloom::cards::art {

// People and beasts built from a few shared, posable parts (head, trunk, arms,
// legs, dress, headgear; a four-legged body), so that every card draws its
// figures in the same hand.

// Directions on the page in degrees: 0 points straight down, 90 to the
// picture's right, -90 to its left, 180 straight up.
QPointF direction(double degrees);

enum class Hair { Short, Long, Curly, Bun, Bald, Cropped };
enum class Beard { None, Short, Long, Full };
enum class Eyes { Open, Closed, Down, Sockets };
enum class Mouth { Calm, Smile, Sad, Open };

struct Face {
    QColor skin = kSkin;
    QColor hair = QColor(0x6A, 0x3A, 0x16);
    Hair style = Hair::Short;
    Beard beard = Beard::None;
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Calm;
    double look = 0;         // -1 looks to the picture's left, 1 to its right
    bool lined = false;      // the brow of age
    bool young = false;      // rounder cheeks with a little colour
    bool blindfold = false;  // a white band over the eyes
    bool fromBehind = false; // the back of the head: hair only
};

enum class Dress { Robe, Gown, Tunic, Armour };
enum class Hat {
    None,
    Crown,      // a king's points
    QueenCrown, // rounded fleurons
    Imperial,   // closed with an arch and a cross
    Hood,
    Cap,       // a soft cap with a feather
    Helm,      // closed, with a plume
    Helmet,    // open at the face, with a plume
    Wreath,    // leaves round the brow
    StarCrown, // a circlet of stars
    Tiara,     // three tiers
    MoonCrown, // a full disc between two horns
    Horns,
    Veil,
    Bandage,
};

// An arm or a leg: the direction of its upper and lower part.
struct Limb {
    double upper = 0;
    double lower = 0;
};

// Where a posed figure's joints fall on the page.
struct Joints {
    QPointF head;
    double headRadius = 0;
    QPointF neck, shoulderL, shoulderR, elbowL, elbowR, handL, handR;
    QPointF hipL, hipR, kneeL, kneeR, footL, footR;
    QPointF up; // unit vector along the trunk, towards the head
};

struct Figure {
    QPointF hips;     // the middle of the hips
    double h = 90;    // the height standing, crown to sole
    double lean = 0;  // the trunk's tilt from upright
    double girth = 1; // the limbs' thickness: above 1 for a child's round arms and legs
    bool seated = false;
    // Left and right are the picture's, not the figure's own.
    Limb armL{-12, -4};
    Limb armR{12, 4};
    Limb legL{-3, 0};
    Limb legR{3, 0};
    bool armLBehind = false; // drawn behind the trunk
    bool armRBehind = false;
    Face face;
    Dress dress = Dress::Robe;
    QColor cloth = QColor(0x4A, 0x6A, 0xA8);
    QColor sleeve;                          // invalid: as the cloth
    QColor trim = kGold;                    // invalid: none
    QColor legs = QColor(0x6A, 0x4A, 0x36); // hose, or skin when bare
    QColor shoes = QColor(0x4A, 0x2E, 0x1A);
    QColor hands; // invalid: as the skin
    QColor cloak; // invalid: none
    QColor belt;  // invalid: none
    Hat hat = Hat::None;
    QColor hatColour = QColor(0x8A, 0x2A, 0x2A);
    QColor wings;          // invalid: none
    bool batWings = false; // bare and pointed instead of feathered
    bool halo = false;
    // Whatever the figure holds: drawn over the arms and under the hands.
    std::function<void(QPainter &, const Joints &)> hold;
};

// A figure standing with its feet at `feet`.
Figure standing(QPointF feet, double h);
// A figure seated with its hips at `seat` and its feet on the ground below.
Figure seated(QPointF seat, double h);
// A figure astride a beast's back at `saddle`, facing the way the beast does.
Figure riding(QPointF saddle, double h, bool facingLeft);

Joints pose(const Figure &f);
Joints drawFigure(QPainter &p, const Figure &f);

// A head on its own (for faces in clouds or on medallions).
void drawHead(QPainter &p, QPointF centre, double r, const Face &face, Hat hat = Hat::None,
              const QColor &hatColour = QColor());

// ---------------------------------------------------------------------------
// Beasts, in profile.

enum class Beast { Horse, Lion, Dog, Wolf };
enum class Gait { Stand, Walk, Gallop, Rear, Sit, Leap };

struct BeastPose {
    QPointF ground; // on the ground under the middle of the body
    double s = 50;  // the body's length, chest to rump
    bool facingLeft = false;
    Gait gait = Gait::Stand;
    QColor coat = QColor(0xF2, 0xEE, 0xE6);
    QColor mane;                             // invalid: a darker coat
    bool headUp = false;                     // a howl, a proud carriage
    bool harness = true;                     // bridle and saddle cloth on a horse
    QColor cloth = QColor(0x8A, 0x2A, 0x2A); // the saddle cloth
};

BeastPose beastAt(QPointF ground, double s, bool facingLeft, Gait gait, const QColor &coat);

// Draws the beast and returns the middle of its back, where a rider sits.
QPointF drawBeast(QPainter &p, Beast kind, const BeastPose &pose);

} // namespace hexaloom::cards::art
