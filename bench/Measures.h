// What the benchmark plays, and the limits it holds the game to. Each starts a new player's game.
#pragma once

#include <span>

#include "bench/Report.h"
#include "launch/Options.h"

namespace glim::bench {

// Entering the theme, a mega win, and a long sitting.
void measureTheme(Report& report, const Options& options, int themeId);

// The lobby, entering the theme, its rest and a mega win: on a large screen of the options' size, in a
// process that has been left two cores.
void measureLargeTheme(Report& report, const Options& options, int themeId);

// The start, the lobby, and going from theme to theme.
void measureTour(Report& report, const Options& options, std::span<const int> themes);

}  // namespace glim::bench
