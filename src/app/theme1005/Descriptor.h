// Sugar Parade: six reels of four in a pastry shop on parade day. A four-tiered cake stands four cells tall,
// the two-cell bonus cake wins 10, 15, 20 or 50 free spins, and after some paid spins three cakes come down
// from the counter: the one picked doubles the win, multiplies it by five, or turns one sweet into wilds.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1005 {

constexpr int CurTheme = 1005;
constexpr CellId TallId = 100509;  // four cells tall
// The bonus symbol is two cells tall.
constexpr CellId WildId = 110501, BonusId = 160501;

Theme describe();

}  // namespace glim::theme1005
