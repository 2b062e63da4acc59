// Lucky Lola: a small board of five reels by four beside a croupier girl, whose prize wheel pays coins,
// starts free spins or opens a pick of twelve cards.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1024 {

constexpr int CurTheme = 1024;
constexpr CellId Color_Max = 102409;
constexpr CellId WildId = 112401, BonusId = 162401;

inline const DigitAtlas bigDigits{"1024_number_1.png", {39, 53}};
inline const DigitAtlas smallDigits{"1024_number_2.png", {15, 31}};
inline const Animation girlAtRest{"1024_peacetime_girl_anim", "1024_peacetime_girl_anim_1"};
inline const Animation girlExcited{"1024_peacetime_girl_anim", "1024_peacetime_girl_anim_2"};

Theme describe();

}  // namespace glim::theme1024
