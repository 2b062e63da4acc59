// How many cores the game's threads may share: those that this process may run on, which a benchmark or the
// player's system may have narrowed to fewer than the machine's.
#pragma once

namespace glim {

int coresToRunOn();

}  // namespace glim
