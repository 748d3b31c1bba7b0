#pragma once

#include "ArtSizes.h"

#include <array>
#include <QImage>
#include <QRawFont>
#include <QString>

namespace hexaloom::artwork {

// The suite's pictures, drawn with QPainter. The build runs these once through
// hexaloom_art and hexaloom_pics and embeds or installs the results, so the
// suite only decodes them.

// The fonts the pictures are lettered with, read from the font files of Debian
// packages that the build installs, so that every machine draws the same letters.
class Fonts {
public:
    enum Role { Legend, Script, Block, Serif, RoleCount };

    Fonts();
    // Empty when every font loaded and holds every letter drawn with it;
    // otherwise which file or package is missing.
    QString problem() const { return m_problem; }
    const QRawFont &font(Role role) const { return m_fonts[role]; }

private:
    std::array<QRawFont, RoleCount> m_fonts;
    QString m_problem;
};

enum class CoinSide { Heads, Tails };

// A Chinese cash coin with a square hole, with the detail its size can carry:
// a bold rim and the hole at 16 pixels, simple marks up to 32, the legend
// 乾隆通寶 from 48 on. Tails is the plain reverse.
QImage drawCoin(const Fonts &fonts, int size, CoinSide side = CoinSide::Heads);

// 0 the coin, 1 green script letters, 2 orange block letters, 3 purple serif letters.
QImage drawProgramIcon(const Fonts &fonts, int index, int size);

inline constexpr int kProgramIconSize = 32;

} // namespace hexaloom::artwork
