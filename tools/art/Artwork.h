#pragma once

#include "ArtSizes.h"

#include <array>
#include <optional>
#include <QColor>
#include <QImage>
#include <QRawFont>
#include <QString>

namespace hexaloom::artwork {

// The suite's pictures, drawn with QPainter. The build runs these once through
// hexaloom_art and hexaloom_pics and embeds or installs the results, so the
// suite only decodes them.

// How a program's icon is drawn: the coin, or its letters on a cream tile in a
// script, block or serif font.
enum class IconStyle { Coin, Script, Block, Serif };
// The style of that name: "coin", "script", "block" or "serif".
std::optional<IconStyle> iconStyle(const QString &name);

// The fonts the pictures are lettered with, read from the font files of Debian
// packages that the build installs, so that every machine draws the same letters.
class Fonts {
public:
    enum Role { Legend, Script, Block, Serif, RoleCount };

    Fonts();
    // Empty when every font loaded and holds every letter drawn with it;
    // otherwise which file or package is missing.
    QString problem() const { return m_problem; }
    // Empty when an icon of that style can letter these; otherwise which letters it lacks.
    QString missingLetters(IconStyle style, const QString &letters) const;
    const QRawFont &font(Role role) const { return m_fonts[role]; }

private:
    std::array<QRawFont, RoleCount> m_fonts;
    QString m_problem;
};

enum class CoinSide { Heads, Tails };

// A Chinese cash coin of cast brass with a square hole, with the detail its
// size can carry: a bold rim and the hole at 16 pixels, simple marks up to 32,
// the legend 乾隆通寶 from 48 on, with bevel light and wear. Tails is the
// reverse: a crescent above the hole and a round boss below it.
QImage drawCoin(const Fonts &fonts, int size, CoinSide side = CoinSide::Heads);

// A program's icon: the coin, or its letters in the style's font and the colour.
QImage drawProgramIcon(const Fonts &fonts, IconStyle style, const QString &letters, const QColor &colour, int size);

inline constexpr int kProgramIconSize = 32;

} // namespace hexaloom::artwork
