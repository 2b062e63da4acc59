// The "enterHall" reply: the player's standing and the themes, with what the other services add to it.
#pragma once

#include "server/world/World.h"

namespace practice {

class Hall {
public:
    explicit Hall(World& world);

private:
    Json enter(const Request& request);
    int featuredTheme(const Account& player) const;

    World& world_;
};

}  // namespace practice
