/*
 * Holds the table of VIP levels and moves players up it as they spend. The level is a field of the
 * account, while the experience, in cents, sits in the player's state and counts as 0 until the
 * first purchase.
 */
#include "server/services/Vip.h"

#include <algorithm>
#include <array>

namespace practice {
namespace {

// The index is the level. needExp must rise from row to row, as the climb in gainVipExp stops at
// the first row not reached.
constexpr std::array<VipLevel, 7> levels{{{0, 0, 0},
                                          {400, 5, 500},
                                          {2'000, 10, 1'000},
                                          {5'000, 20, 2'500},
                                          {15'000, 35, 5'000},
                                          {40'000, 50, 10'000},
                                          {100'000, 100, 20'000}}};
constexpr int topLevel = levels.size() - 1;

std::int64_t vipExp(Account& player) {
    return player.state["vip"]["exp"].int64(0);
}

Json vipInfo(const Request& request) {
    Json confs = Json::array();
    for (int level = 0; level <= topLevel; ++level)
        confs.push(
            Json::object({{"vipLevel", level}, {"buyCoinAward", levels[level].buyCoinPercent / 100.0}}));
    return Json::object({{"vipLevel", request.player.vipLevel}, {"vipConfs", confs}});
}

}  // namespace

const VipLevel& vipLevelOf(const Account& player) {
    return levels.at(player.vipLevel);
}

// Climbs from the current level and never lowers it, so a level above what was spent is kept. One
// purchase can pass several levels: 2,500 cents take a new player straight to level 2.
void gainVipExp(Account& player, int cents) {
    const std::int64_t exp = vipExp(player) + cents;
    player.state["vip"].set("exp", exp);
    while (player.vipLevel < topLevel && exp >= levels[player.vipLevel + 1].needExp) ++player.vipLevel;
}

Vip::Vip(World& world) {
    world.router.on({Model::general, 18, "VipInfo"}, vipInfo);
    world.enterHall.listen([](Account& player, Json& hall) {
        hall.set("vipLevel", player.vipLevel).set("vipExp", vipExp(player));
        // At the top level there is no next row, so its own threshold is sent.
        hall.set("totalExp", levels[std::min(player.vipLevel + 1, topLevel)].needExp);
    });
    world.scenarios["vip"] = [](Account& player) { player.vipLevel = 3; };
}

}  // namespace practice
