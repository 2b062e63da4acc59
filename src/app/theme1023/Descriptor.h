// Sleigh Bell Eve: five reels of four on a snowy night, where a sleigh and a bell hold their places while the
// reels turn again, and sixteen tokens of red and blue decide between free spins and a multiplier.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1023 {

constexpr int CurTheme = 1023;
constexpr CellId Color_Max = 102309;
constexpr CellId WildId = 112301, SecondWildId = 112302, BonusId = 162301;

inline const DigitAtlas bigDigits{"1023_number_1.png", {111, 109}};
inline const DigitAtlas smallDigits{"1023_number_2.png", {34, 49}};

Theme describe();

}  // namespace glim::theme1023
