// T-Rex Valley: five reels of four among the dinosaurs, with a stone to break in each of five rows.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1008 {

constexpr CellId Color_Max = 100810;  // the last of the five two-cell dinosaurs, 100806 to 100810
constexpr CellId WildId = 110801, BonusId = 160801, ScatterId = 190801;

inline const DigitAtlas prizeDigits{"1008_number_2.png", {40, 53}};

Theme describe();

}  // namespace glim::theme1008
