// Plays on as a player would: what `settle` does.
#pragma once

#include "app/scenes/play/PlayScene.h"
#include "tools/drive/Driver.h"

namespace glim::drive {

// The running scene, or null when it is no play scene.
PlayScene* playScene();

// No window is open and, in a play scene, no round runs and the counters stand still.
bool atRest();

// One tap on an open pop-up or pick, if there is one.
void tapWhatIsAsked(Driver& driver);

// Taps whatever pop-ups and picks need until the game is at rest.
void settle(Driver& driver, Seconds patience = 600s);

}  // namespace glim::drive
