// Genie's Bazaar: five reels of four under a night bazaar's lanterns, where the scatter lamps win free spins
// and the genie's bonus opens the token game: a coin to turn, then curtained stalls to open.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1013 {

constexpr int CurTheme = 1013;
constexpr CellId Color_Max = 101310;  // two cells tall
constexpr CellId WildId = 111301, BonusId = 161301, ScatterId = 191301;

inline const DigitAtlas bigDigits{"1013_number_1.png", {86, 105}};
inline const DigitAtlas smallDigits{"1013_number_2.png", {38, 52}};

Theme describe();

}  // namespace glim::theme1013
