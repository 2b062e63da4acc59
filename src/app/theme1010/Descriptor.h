// Big Top Carnival: six reels of four in the circus, with a clown who stands up to four cells tall.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1010 {

constexpr CellId Color_Max = 101009;
constexpr CellId WildId = 111001, BonusId = 161001, ScatterId = 191001;

Theme describe();

}  // namespace glim::theme1010
