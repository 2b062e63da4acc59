// Sunstone Temple: five reels of four among the pyramids, and a new player's first machine.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1003 {

constexpr CellId WildId = 110301, BonusId = 160301, ScatterId = 190301;

inline const DigitAtlas prizeDigits{"1003_number_2.png", {35, 42}};

Theme describe();

}  // namespace glim::theme1003
