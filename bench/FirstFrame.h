// How soon the real program shows something.
#pragma once

#include "launch/Options.h"

namespace glim::bench {

// Milliseconds from starting `glimmerhall` for a new player to its first frame. Where there is no desktop,
// SDL's dummy window and sound device stand in.
double timeFirstFrame(const Options& options);

}  // namespace glim::bench
