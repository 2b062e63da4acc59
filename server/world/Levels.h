// Experience, levels and their coin awards. A paid spin earns its total bet as experience.
#pragma once

#include "server/world/Account.h"

namespace practice {

/// The experience that fills a level.
std::int64_t needExp(int level);

/// Adds experience and credits the awards of the levels reached; returns their sum ("levelAward").
Coins gainExp(Account& player, std::int64_t exp);

/// Makes the next experience gained, however little, a level-up.
void bringToBrinkOfLevel(Account& player);

/// Writes "coin", "exp", "level" and "needExp" into a reply.
void describeProgress(const Account& player, Json& reply);

}  // namespace practice
