// Coin gifts between the player and simulated friends, and rewards for invitations and shares.
#pragma once

#include "server/world/World.h"

namespace practice {

class Friends {
public:
    explicit Friends(World& world);

private:
    Json serve(Account& player, const Json& param);
    /// The player's record; on the first look of a day its counts start afresh and new gifts have arrived.
    Json& today(Account& player) const;

    Json listFriends(const Json& state) const;
    Json listGifts(const Json& state) const;
    Json countShare(Account& player) const;

    World& world_;
};

}  // namespace practice
