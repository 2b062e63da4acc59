// Fairy Starfall: five reels of three in a moonlit glade, where fairies catch the falling stars.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1021 {

constexpr int CurTheme = 1021;
constexpr CellId Color_Max = 102109;
constexpr CellId WildId = 112101, BonusId = 162101, ScatterId = 192101;

constexpr int bonusDepth = 16;  // the wheel and its pop-ups, under those of the free spins

inline const DigitAtlas prizeDigits{"1021_number_2.png", {55, 50}};

Theme describe();

}  // namespace glim::theme1021
