// Angel's Lace: five reels of four in a chapel of lace, where an angel shoots wilds and the bonus symbols win
// 10, 15 or 25 free spins.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1006 {

constexpr int CurTheme = 1006;
constexpr CellId TallId = 100609;  // four cells tall
constexpr CellId WildId = 110601, BonusId = 160601;

inline const Animation laidWild{"1006_110601_anim", "1006_110601_anim_active_3", {0, -4}};

Theme describe();

}  // namespace glim::theme1006
