// Clover Hollow: five reels of four under a rainbow, in the hollow where the little cobbler hides his gold.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1019 {

constexpr int CurTheme = 1019;
constexpr CellId Color_Max = 101910;
constexpr CellId PotOfGold = 101910;  // four of them on the first reel hold the gold in place
constexpr CellId WildId = 111901;
constexpr CellId BonusId = 161901;
constexpr CellId ScatterId = 191901;

constexpr int bonusDepth = 16;  // the wheel, under its pop-ups

inline const DigitAtlas prizeDigits{"1019_number_2.png", {33, 45}};

Theme describe();

}  // namespace glim::theme1019
