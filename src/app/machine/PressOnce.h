// A button that starts a game's one move: it goes at the first press, and a still picture stands in its
// place.
#pragma once

#include <optional>

#include "platform/core/Task.h"
#include "platform/scene/Node.h"

namespace glim {

struct PressOnce {
    std::string layout;
    std::string control;
    std::string still;  // the picture left behind
    Vec2 place;
    int depth = 1;
    std::optional<int> stillDepth;  // without one, the button's
    bool clicks = true;             // the button sound as it goes
};

// Waits for the press, however long.
Task pressOnce(Node& parent, PressOnce button);

}  // namespace glim
