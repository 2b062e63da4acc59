// Every service of the practice server. Each registers its messages and scenarios with the world.
#pragma once

#include "server/services/Hall.h"
#include "server/services/Login.h"

namespace practice {

struct Services {
    World& world;

    Login login{world};
    Hall hall{world};
};

}  // namespace practice
