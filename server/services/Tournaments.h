// Runs the hourly tournaments: scores the spins, pushes the rankings, and ends each round with its awards.
#pragma once

#include "server/services/Tournament.h"

namespace practice {

class Tournaments {
public:
    explicit Tournaments(World& world);

private:
    void open();
    void tick();
    void score(const Account& player, int theme, Coins bet);
    void pushRanking(const Tournament& tournament);
    void finish(Tournament& tournament);
    void save(const Tournament& tournament);

    Json list();
    Standings standingsFor(const Request& request);
    Tournament* find(int theme);
    /// For scenarios: the tournament of the player's theme, or else the first.
    Tournament& nearest(const Account& player);

    World& world_;
    std::vector<Tournament> running_;
    Time nextPush_{};
};

}  // namespace practice
