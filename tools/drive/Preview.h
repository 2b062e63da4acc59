// Shows one layout or skeletal animation on an empty screen, for whoever is drawing it.
#pragma once

#include <string>

namespace glim::drive {

// "window_common", or with its folder for a theme's: "theme1001/BIG_WIN". The timeline may be empty.
void preview(const std::string& name, const std::string& timeline);

}  // namespace glim::drive
