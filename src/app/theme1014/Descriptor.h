// Jaguar Falls: five reels of four behind a jungle waterfall. When the bonus comes the reels rise out of the
// frame, the falls open onto a pool of jars, and the reels come back down once the jars are emptied.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1014 {

constexpr int CurTheme = 1014;
constexpr CellId firstLowId = 101401, lastTallId = 101410;
constexpr CellId WildId = 111401, BonusId = 161401, ScatterId = 191401;

inline const DigitAtlas jarDigits{"1014_number_1.png", {31, 42}};
inline const Animation water{"1014_water", "1014_water"};

Theme describe();

}  // namespace glim::theme1014
