// Sunmane: five reels of four on a savanna at dusk, where a sweeping light lays wilds, two-cell bonus symbols
// win rounds of five free spins, and a reel of wilds in a free spin becomes the lion's column.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1018 {

constexpr int CurTheme = 1018;
constexpr CellId TallId = 101809;  // two cells tall
// The bonus symbol is two cells tall, on reels 2 to 4.
constexpr CellId WildId = 111801, BonusId = 161801;
constexpr int FreeSpinTotal = 5;

inline const Animation columnWild{"1018_wild_long_anim", "1018_161801_anim_hit"};

Theme describe();

}  // namespace glim::theme1018
