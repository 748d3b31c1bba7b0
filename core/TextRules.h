#pragma once

#include <QString>
#include <QStringList>

namespace hexaloom::core {

// Which typed characters a name box takes besides the letters A to Z and a to z
// and Backspace (8); any other character is refused with the box's message.
struct NameKeyRule {
    bool space = false;   // the blank (32)
    bool code127 = false; // Ctrl+Backspace
};

// The I Ching and Tarot start windows' name boxes.
inline constexpr NameKeyRule kReadingNameKeys{true, true};
// The astrology window's name box.
inline constexpr NameKeyRule kAstrologyNameKeys{true, false};
// The numerology window's three name boxes: one word each.
inline constexpr NameKeyRule kNumerologyNameKeys{false, false};

bool nameKeyAccepted(NameKeyRule rule, int keyAscii);

// The lines of a content file under data/ that carry something: line ends of
// either kind taken off, blank lines and "#" comments left out.
QStringList contentLines(const QString &text);

// Removes blanks (only the blank, not tabs or line breaks) at both ends.
QString trimSpaces(const QString &text);

} // namespace hexaloom::core
