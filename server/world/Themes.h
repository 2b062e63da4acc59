// The 26 themes: which have a dealer, and the level that opens each.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/world/Account.h"

namespace practice {

/// What the rest of the server knows of a theme's dealer.
struct PlayableTheme {
    int id;
    /// The total bets (base bet x multiplier) open to a player, lowest first.
    std::function<std::vector<Coins>(const Account&)> totalBets;
    std::vector<std::string> scenarios;
    /// Sets up one of `scenarios` for the player's next spin.
    std::function<void(Account&, const std::string& scenario)> force;
};

class Themes {
public:
    static constexpr int first = 1001;
    static constexpr int last = 1026;

    explicit Themes(bool unlockAll) : unlockAll_(unlockAll) {}

    void add(PlayableTheme theme);
    /// Null for a theme without a dealer.
    const PlayableTheme* find(int id) const;
    std::vector<int> playable() const;

    /// Out of every player's reach for a theme without a dealer.
    int openLevel(int id) const;
    bool isOpen(int id, const Account& player) const { return player.level >= openLevel(id); }

private:
    bool unlockAll_;
    std::map<int, PlayableTheme> playable_;
};

}  // namespace practice
