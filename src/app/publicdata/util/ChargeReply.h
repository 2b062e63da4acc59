// The game server's answer to a purchase or to the claim for a rewarded video.
#pragma once

#include "app/publicdata/util/Answer.h"
#include "app/publicdata/util/Servlet.h"

namespace glim {

struct ChargeReply {
    Coins coin = 0;               // the new total
    Coins chargeCoin = 0;         // granted by this order
    std::optional<int> vipLevel;  // nothing when it stays as it is

    // Throws JsonError.
    static ChargeReply parse(const Json& reply);
    // Answers with nothing unless the server has credited the order.
    static Servlet::Listener listener(const Owner& owner, Answer<ChargeReply> answer);
};

}  // namespace glim
