// Cannon Cove: five reels of four aboard a pirate ship.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1002 {

constexpr int CurTheme = 1002;
constexpr CellId firstHighId = 100206, lastHighId = 100209;
constexpr CellId WildId = 110201, DoubleWildId = 110202, BonusId = 160201;

Theme describe();

}  // namespace glim::theme1002
