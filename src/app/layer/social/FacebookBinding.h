// Linking the player to a Facebook account: the phone's login, then the game server's binding.
#pragma once

#include "app/publicdata/util/Facebook.h"
#include "platform/core/Units.h"

namespace glim {

struct BindReply {
    std::string fbId;
    Coins coin = 0;    // the new total
    Coins fbCoin = 0;  // the reward for binding, which the total includes

    // Throws JsonError.
    static BindReply parse(const Json& param);
};

// `onBound` finds the account in the player record. `onLogin` runs as the request goes out. A login that
// fails or is cancelled runs neither.
void bindFacebook(const Owner& owner, std::function<void(const BindReply&)> onBound,
                  std::function<void(const FbUser&)> onLogin = {});

}  // namespace glim
