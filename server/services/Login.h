// Logging in by device, and binding a Facebook account so that other devices can reach the same player.
#pragma once

#include "server/world/World.h"

namespace practice {

class Login {
public:
    explicit Login(World& world);

private:
    Account& identify(const Json& param);
    Json login(Account& player);
    Json bindFacebook(const Request& request);

    World& world_;
};

/// There is no Facebook to ask here, so any token will do; a request without one is refused.
void checkAccessToken(const Json& param);

}  // namespace practice
