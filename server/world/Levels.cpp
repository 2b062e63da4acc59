/*
 * Moves a player through the levels. Experience is counted from the start of the current level,
 * not from the beginning of play.
 */
#include "server/world/Levels.h"

namespace practice {
namespace {

Coins awardForReaching(int level) {
    return Coins{500} * level;
}

}  // namespace

std::int64_t needExp(int level) {
    return std::int64_t{5000} * (level + 1);
}

Coins gainExp(Account& player, std::int64_t exp) {
    Coins award = 0;
    player.exp += exp;
    // One gain can pass several levels: at level 1 with nothing, 25000 pays for 10000 and 15000,
    // which leaves level 3 with 0 and an award of 1000 + 1500.
    while (player.exp >= needExp(player.level)) {
        player.exp -= needExp(player.level);
        award += awardForReaching(++player.level);
    }
    player.coins += award;
    return award;
}

void bringToBrinkOfLevel(Account& player) {
    player.exp = needExp(player.level) - 1;
}

void describeProgress(const Account& player, Json& reply) {
    reply.set("coin", player.coins).set("exp", player.exp).set("level", player.level);
    reply.set("needExp", needExp(player.level));
}

}  // namespace practice
