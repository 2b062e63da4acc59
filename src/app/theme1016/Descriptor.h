// Shadow Blossom: five reels of four, with ninja under the cherry trees.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1016 {

constexpr int CurTheme = 1016;
constexpr CellId firstLowId = 101601, lastLowId = 101605;
constexpr CellId WildId = 111601, BonusId = 161601;
constexpr int longWildColumn = 3;

inline const Animation wildFigure{"1016_111601_effect_anim", "1016_111601_anim_hit"};

Theme describe();

}  // namespace glim::theme1016
