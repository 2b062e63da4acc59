// What every service works on: the accounts, the router, the themes, the clock and each other's events.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/world/Accounts.h"
#include "server/world/Database.h"
#include "server/world/Options.h"
#include "server/world/Rivals.h"
#include "server/world/Router.h"
#include "server/world/Themes.h"
#include "server/world/Transactions.h"

namespace practice {

template <class... Args>
class Event {
public:
    void listen(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void raise(Args... args) const {
        for (const auto& listener : listeners_) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

struct PaidSpin {
    int theme;
    Coins bet;  // the total bet
    Coins win;
};

/// Only ever used under the server's one lock.
struct World {
    /// `site` is the server's web address up to and including its context path.
    World(Options options, const std::string& site);

    /// A stream of its own for each purpose, so that one service's draws never shift another's.
    Random randomFor(std::string_view purpose) const;

    const Options options;
    Database database;
    /// Each request and each tick is one; every service tracks there what it holds in memory.
    Transactions transactions;
    Accounts accounts;
    Router router;
    Themes themes;
    const std::vector<Rival> rivals;

    Time now = fromStamp(-1);  // no clock shows this, so the first poll ticks
    /// The player who logged in last, to whom scenarios apply.
    Account* currentPlayer = nullptr;

    /// Scenarios that belong to no theme, by name.
    std::map<std::string, std::function<void(Account&)>> scenarios;
    /// The HTTP services by name: each answers the posted "param", or throws a Refusal.
    std::map<std::string, std::function<Json(Account&, const Json& param)>> servlets;

    /// Raised when `now` has moved to another second, and before the first request.
    Event<> tick;
    /// Each service adds its own fields to the "enterHall" reply.
    Event<Account&, Json&> enterHall;
    /// Raised by the slots on "enterslot", after they have set the player's `theme`.
    Event<Account&> enteredTheme;
    /// Raised by the slots after each spin that cost coins.
    Event<Account&, const PaidSpin&> paidSpin;
};

}  // namespace practice
