// Clover Hollow: five reels of four under a rainbow, in the hollow where the little cobbler hides his gold.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1019 {

constexpr int CurTheme = 1019;
// Four pots of gold on the first reel hold the gold in place.
constexpr CellId Color_Max = 101910, PotOfGold = 101910;
constexpr CellId WildId = 111901, BonusId = 161901, ScatterId = 191901;

constexpr int bonusDepth = 16;  // the wheel, under its pop-ups

inline const DigitAtlas prizeDigits{"1019_number_2.png", {33, 45}};

Theme describe();

}  // namespace glim::theme1019
