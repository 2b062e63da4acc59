// Buying in the phone's store, and having the game server verify and credit what was bought.
#pragma once

#include "app/publicdata/util/ChargeReply.h"

namespace glim {

class Purchases {
public:
    // From now on, what the native side reports as unfinished is passed on to the server.
    Purchases();

    // Answers once: at once where there is no store. What was paid for is verified even if `owner` has gone.
    void chargeCoin(const std::string& productId, const Owner& owner, Answer<ChargeReply> answer);
    // Asks Android for the purchases that an earlier run left unfinished; iOS tells unasked.
    void queryUnFinshed();

private:
    Servlet chargeOrder_{"ChargeOrder"};
};

}  // namespace glim
