// Basket Grove: six reels of four in a woodcutter's clearing, where wicker baskets hold the coins. A basket
// of coins standing two cells tall opens the token bonus; a golden coin brings free spins; and now and then
// three baskets offer a spin three or five times its win, or a symbol turned wild.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1020 {

constexpr int CurTheme = 1020;
constexpr CellId Color_Max = 102009;
constexpr CellId WildId = 112001, BonusId = 162001, ScatterId = 192001;

inline const DigitAtlas bigDigits{"1020_number_1.png", {126, 128}};
inline const DigitAtlas smallDigits{"1020_number_2.png", {18, 30}};
inline const Color gold = Color::rgb(245, 200, 20);

Theme describe();

}  // namespace glim::theme1020
