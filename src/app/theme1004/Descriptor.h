// Pearl Lagoon: five reels of four on the sea floor, where wilds whirl in with the current and shells hide
// pearls.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1004 {

constexpr int CurTheme = 1004;
// lastDecoyId: the decoys that stand in for whirling wilds are drawn up to here
constexpr CellId firstLowId = 100401, lastDecoyId = 100405;
constexpr CellId WildId = 110401, BonusId = 160401, ScatterId = 190401;

inline const Animation wildFigure{"1004_110401_anim", "1004_110401_anim_active"};
inline const DigitAtlas prizeDigits{"1004_number_2.png", {28, 33}};
inline const DigitAtlas shellDigits{"1004_number_1.png", {98, 104}};

Theme describe();

}  // namespace glim::theme1004
