// Every service of the practice server. Each registers its messages and scenarios with the world.
#pragma once

#include "server/gambler/GamblerGames.h"
#include "server/services/Hall.h"
#include "server/services/Login.h"
#include "server/slots/Slots.h"

namespace practice {

struct Services {
    World& world;

    Login login{world};
    Hall hall{world};
    Pit pit{world};
    Slots slots{world, pit};
    GamblerHall gamblerHall{world};
    GamblerGames gamblerGames{world, pit, gamblerHall};
};

}  // namespace practice
