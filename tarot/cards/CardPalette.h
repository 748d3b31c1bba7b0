#pragma once

#include <QColor>

namespace hexaloom::cards::art {

// The named colours of the cards, one list for every painter. Where scenes were
// painted in two near shades of one colour, both are kept by name, so that every
// card stays as it is.

// Ink, metal and wood.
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

// The card's paper, round the picture.
inline const QColor kParchment(0xF8, 0xF0, 0xDC);

// Cloth. The major arcana dress in the paler white and the deeper red.
inline const QColor kWhiteCloth(0xF4, 0xF0, 0xE6);
inline const QColor kWhiteClothPale(0xF6, 0xF3, 0xEA);
inline const QColor kRed(0xB8, 0x34, 0x2C);
inline const QColor kRedDeep(0xB8, 0x2E, 0x2A);
inline const QColor kBlue(0x3A, 0x5C, 0xA8);
inline const QColor kGreen(0x3E, 0x7E, 0x46);
inline const QColor kPurple(0x6A, 0x3A, 0x8A);
inline const QColor kYellow(0xE8, 0xB8, 0x40);
inline const QColor kBrown(0x8A, 0x5A, 0x34);
inline const QColor kGrey(0x7A, 0x7A, 0x84);

// Land, water and sky.
inline const QColor kLeaf(0x5A, 0x9A, 0x36);
inline const QColor kLeafDark(0x2E, 0x5E, 0x1A);
inline const QColor kGrass(0x8C, 0xB8, 0x5E);
inline const QColor kMeadow(0x7A, 0xAA, 0x50);
inline const QColor kSea(0x4A, 0x88, 0xC8);
inline const QColor kSand(0xE0, 0xC8, 0x90);
inline const QColor kStone(0xA8, 0xA4, 0x9C);
inline const QColor kNight(0x1A, 0x22, 0x48);

// Skin and hair.
inline const QColor kSkin(0xF2, 0xD0, 0xAA);
inline const QColor kSkinLine(0x8A, 0x58, 0x36);
inline const QColor kGoldHair(0xD8, 0xA4, 0x48);
inline const QColor kBrownHair(0x6A, 0x3A, 0x16);
inline const QColor kDarkHair(0x32, 0x22, 0x18);
inline const QColor kRedHair(0xB0, 0x50, 0x22);
inline const QColor kGreyHair(0xC8, 0xC6, 0xC0);
inline const QColor kWhiteHair(0xF0, 0xEE, 0xE8);

} // namespace hexaloom::cards::art
