// VIP levels: earned by spending or bought outright, and what each is worth.
#pragma once

#include "server/world/World.h"

namespace practice {

struct VipLevel {
    int needExp;           // cents spent
    int buyCoinPercent;    // extra coins on every coin pack
    Coins timeBonusAward;  // added to every time bonus
};

const VipLevel& vipLevelOf(const Account& player);
/// Counts a purchase, and raises the level to what the player has now spent.
void gainVipExp(Account& player, int cents);

/// Registers "VipInfo", and the VIP fields of the hall.
struct Vip {
    explicit Vip(World& world);
};

}  // namespace practice
