// How the bars of the HUD, which are drawn 1136 points wide, fit the screen.
#pragma once

namespace glim {

double hudScale();

}  // namespace glim
