// Every service of the practice server. Each registers its messages and scenarios with the world.
#pragma once

#include "server/gambler/GamblerGames.h"
#include "server/services/Awards.h"
#include "server/services/Friends.h"
#include "server/services/Hall.h"
#include "server/services/Jackpots.h"
#include "server/services/Login.h"
#include "server/services/Rating.h"
#include "server/services/Shop.h"
#include "server/services/TimeBonus.h"
#include "server/services/Tournaments.h"
#include "server/services/Vip.h"
#include "server/slots/Slots.h"

namespace practice {

// Members are built in the order they are declared. The pit has to stand above both the slots and
// the gambler games, and the gambler hall above the gambler games, because they are passed to
// those constructors. The world is held by reference and must outlive this struct.
struct Services {
    World& world;

    Login login{world};
    Hall hall{world};
    Vip vip{world};
    Shop shop{world};
    TimeBonus timeBonus{world};
    Friends friends{world};
    Rating rating{world};
    Awards awards{world};
    Tournaments tournaments{world};
    Jackpots jackpots{world};
    Pit pit{world};
    Slots slots{world, pit};
    GamblerHall gamblerHall{world};
    GamblerGames gamblerGames{world, pit, gamblerHall};
};

}  // namespace practice
