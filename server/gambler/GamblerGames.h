// A game of the King of Gamblers: tickets buy ten spins whose wins are a score, which card flips may double.
#pragma once

#include <deque>
#include <map>

#include "server/gambler/GamblerHall.h"
#include "server/slots/Pit.h"

namespace practice {

class GamblerGames {
public:
    GamblerGames(World& world, Pit& pit, GamblerHall& hall);

private:
    struct Game {
        Coins withExtra(Coins points) const { return points * (100 + extraPercent) / 100; }

        int theme = 0;
        int extraPercent = 0;
        int spinsLeft = 0;
        Replies replies;  // of the last spin, not asked for yet
        Coins wins = 0;   // those replies' wins included
        Coins score = 0;
        bool flippedWrong = false;
        bool isBest = false;  // of the player's day
    };

    /// What tests have forced.
    struct Script {
        std::string lastSpin;
        std::deque<bool> flips;
    };

    Json enter(const Request& request);
    Json spin(const Request& request);
    Json sendNextReply(Account& player, Game& game);
    Json flip(const Request& request);
    Json leave(Account& player);
    /// Refuses unless the player has a game on the request's theme.
    Game& gameOf(const Request& request);
    void setScore(Account& player, Game& game, Coins score);
    void offerScenarios(World& world);

    Pit& pit_;
    GamblerHall& hall_;
    Random random_;
    // By uid.
    std::map<int, Game> games_;
    std::map<int, Script> scripts_;
};

}  // namespace practice
