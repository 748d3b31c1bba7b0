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

// The I Ching and Tarot start windows' name boxes; other windows set their own.
inline constexpr NameKeyRule kReadingNameKeys{true, true};

bool nameKeyAccepted(NameKeyRule rule, int keyAscii);

// The lines of a content file under data/ that carry something: line ends of
// either kind taken off, blank lines and "#" comments left out.
QStringList contentLines(const QString &text);

// Removes blanks (only the blank, not tabs or line breaks) at both ends.
QString trimSpaces(const QString &text);

} // namespace hexaloom::core
