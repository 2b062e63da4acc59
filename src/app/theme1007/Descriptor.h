// Midnight Manor: five reels of four in a house of vampires.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1007 {

constexpr CellId Color_Max = 100710;
constexpr CellId WildId = 110701, BonusId = 160701, ScatterId = 190701;

inline const DigitAtlas prizeDigits{"1007_number_1.png", {46, 58}};

Theme describe();

}  // namespace glim::theme1007
