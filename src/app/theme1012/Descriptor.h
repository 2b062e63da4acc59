// Orbit Riches: five reels of four aboard a station in deep space, where wilds fall into orbit round the
// middle of the reels before they land, and a wheel of nine planets pays the bonus.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1012 {

constexpr int CurTheme = 1012;
// lastDecoyId: the decoys that stand where the refill's wilds will land
constexpr CellId firstLowId = 101201, lastDecoyId = 101206, Color_Max = 101209;
constexpr CellId WildId = 111201, BonusId = 161201, ScatterId = 191201;

inline const Animation wildFigure{"1012_111201_anim", "1012_111201_anim_hit"};
inline const DigitAtlas scoreDigits{"1012_number_1.png", {43, 54}};

Theme describe();

}  // namespace glim::theme1012
