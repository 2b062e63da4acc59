// Remembers each player's last answered request of a round, so that one asked again, because its reply went
// astray, is answered as it was and deals nothing a second time.
//
// A machine numbers the requests of a round in their "askNum": 0 for the paid spin that opens it, and one
// more for each request after it (a batch of free spins, a bonus game, a re-spin). A request without the
// number is never taken for a repeat.
#pragma once

#include <map>
#include <optional>

#include "server/world/Router.h"

namespace practice {

class Repeats {
public:
    explicit Repeats(Transactions& transactions);

    /// The reply that this request had the first time, if it is asked again.
    std::optional<Json> replyTo(const Account& player, const Route& route, const Request& request) const;
    void remember(const Account& player, const Route& route, const Request& request, const Json& reply);

private:
    struct Answered {
        Route route;
        int mapId;
        int askNum;
        Json reply;
    };

    std::map<int, Answered> last_;  // by uid
};

}  // namespace practice
