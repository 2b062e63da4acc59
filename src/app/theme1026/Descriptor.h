// The orchard's machine as data: an apple-picking girl beside six reels under the boughs.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1026 {

constexpr int CurTheme = 1026;
constexpr CellId Color_Max = 102610;
// The sticky scatter turns into a wild that stays through the free spins.
constexpr CellId WildId = 112601, BonusId = 162601, ScatterId = 192601, StickyScatterId = 192602;

inline const DigitAtlas bigDigits{"1026_number_1.png", {39, 53}};
inline const DigitAtlas barDigits{"1026_number_2.png", {16, 20}};

Theme describe();

}  // namespace glim::theme1026
