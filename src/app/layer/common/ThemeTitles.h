// How a window that speaks of a theme shows it.
#pragma once

#include <string>

namespace glim {

// The name of the theme's small cover picture.
std::string themeCover(int themeId);
std::string themeName(int themeId);

}  // namespace glim
