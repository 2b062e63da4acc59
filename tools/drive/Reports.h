// What the driver can tell about the running game.
#pragma once

#include "platform/core/Json.h"
#include "tools/drive/Driver.h"

namespace glim::drive {

// Every node that is shown.
Json describeTree();
// The scene, the theme, whether play is at rest, and the coins.
Json describeState(const Driver& driver);
// Sizes and faults so far, and frame times since the last call.
Json takeStats(Driver& driver);

}  // namespace glim::drive
