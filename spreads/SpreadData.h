#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace hexaloom::spreads {

// A card is one card width wide and this many widths high (the pictures' shape).
inline constexpr double kCardHeightInWidths = 1.76;

// One place of a spread: its name and what a card laid there speaks of, and
// where it lies: its centre in card widths from the spread's top left, and its
// turn, 0 for a card laid upright and 90 for one laid across.
struct SpreadPosition {
    QString name;
    QString meaning;
    double x = 0;
    double y = 0;
    int turn = 0;

    // The room the card takes, in card widths.
    QRectF rect() const;
};

// A spread: its id (kept with every reading, never changed), its name as the
// user sees it, what it is for, and its positions in the order they are dealt.
struct Spread {
    QString id;
    QString name;
    QString about;
    QList<SpreadPosition> positions;

    // The room the whole spread takes, in card widths, from the top left.
    QSizeF size() const;
};

// Reads the spread format of data/spreads.txt: "spread: id | name | about",
// then its positions, "position: x y turn | name | meaning". Comments (#) and
// blank lines are skipped; a position line that cannot be read, or one before
// any spread, is skipped, as is a spread without positions or with an id met
// before.
QList<Spread> parseSpreads(const QString &text);

// The spreads built into the program, read once: One Card, Three Cards,
// Horseshoe and Celtic Cross.
const QList<Spread> &spreads();
// The built-in spread of that id, or null.
const Spread *spreadById(const QString &id);

} // namespace hexaloom::spreads
