// Dragon Lanterns: six reels of four on a lantern-lit street at the new year. Lanterns on reels win 5, 10, 15
// or 25 free spins, in some of which the dragon breathes fire and every high symbol turns wild; after some
// paid spins three red envelopes wait to be opened.
#pragma once

#include "app/machine/Theme.h"

namespace glim::theme1017 {

constexpr int CurTheme = 1017;
constexpr CellId Color_Max = 101709, FirstHigh = 101705;
constexpr CellId WildId = 111701, BonusId = 161701;

Theme describe();

}  // namespace glim::theme1017
