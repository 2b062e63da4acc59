// Sunny Sands: five reels of four on a beach under a blazing sun. The sun's rays may strike wilds into the
// turning reels, and the bonus crushes sand castles for the crab, the conch, the egg, the bottle and the
// coin.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1015 {

constexpr int CurTheme = 1015;
// The lighthouse is four cells tall.
constexpr CellId firstLowId = 101501, TallId = 101509;
constexpr CellId WildId = 111501, BonusId = 161501, ScatterId = 191501;

inline const DigitAtlas freeSpinDigits{"1015_number_1.png", {65, 106}};
inline const DigitAtlas sandDigits{"1015_number_2.png", {44, 47}};

Theme describe();

}  // namespace glim::theme1015
