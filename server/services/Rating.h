// Invites a seasoned player, once, to rate the game, and rewards the rating once.
#pragma once

#include "server/world/World.h"

namespace practice {

struct Rating {
    explicit Rating(World& world);
};

}  // namespace practice
