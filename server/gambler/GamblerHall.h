// The King of Gamblers outside its games: the daily ticket, the thrones and what they earn, and past
// contests.
#pragma once

#include <map>

#include "server/gambler/Contest.h"

namespace practice {

class GamblerHall {
public:
    /// The themes that have a machine for this mode. They take turns, day by day.
    static constexpr int themes[] = {1002, 1016};

    explicit GamblerHall(World& world);

    /// Keeps the day's best score; true when this is it.
    bool post(Account& player, Coins score);
    /// Tells a player who holds a throne.
    void announceThrone(Account& player);

private:
    /// What is saved with an account.
    struct Record {
        Coins scoreOn(Time time) const;

        std::map<std::int64_t, Coins> scores;  // by day
        Coins pool = 0;
        Time earnedUntil;
        std::int64_t ticketDay = -1;
    };

    /// With everything that the player's thrones have earned until now.
    Record load(Account& player) const;
    static void save(Account& player, const Record& record);
    Contest::Standings standingsAt(Time time, const Account& player, const Record& record) const;

    Json collectTicket(Account& player) const;
    Json describeHall(Account& player) const;
    Json collectPrize(Account& player) const;
    Json describeHistory(Account& player) const;

    void announceNews();
    void pushThrones(const Account& player, const Contest::Standings& standings);
    void pushChampion(const Account& player, const Contest::Standings& standings);
    void offerScenarios();

    World& world_;
    std::optional<int> forcedTheme_;
    Time lastNews_{};
};

}  // namespace practice
