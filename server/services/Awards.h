// Tournament prizes that wait in a player's inbox, and the history of cups won.
#pragma once

#include "server/services/Tournament.h"

namespace practice {

struct Awards {
    explicit Awards(World& world);
};

void grantAward(Account& player, int theme, int place, Prize prize, Time date);

}  // namespace practice
