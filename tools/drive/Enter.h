// Goes into a theme through the lobby, with real taps: what `enter` does.
#pragma once

#include "tools/drive/Driver.h"

namespace glim::drive {

// The themes that have a machine.
std::vector<int> registeredThemes();

// From wherever the game is; ends with no window open.
void goToLobby(Driver& driver);

// Ends with the theme idle. A jackpot theme is entered on the first bet that its window offers.
void enter(Driver& driver, int themeId);

}  // namespace glim::drive
