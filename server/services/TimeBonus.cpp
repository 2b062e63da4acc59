/*
 * Pays a player a coin bonus and a ticket at most once every two hours. The constructor registers
 * the request that collects it, the countdown field of the hall and two scenarios. The ready time,
 * the last day and the streak are kept in the player's own state, under one key that is read and
 * written through stateOf. A request passes the clock check first, then draws the wheels, moves
 * the streak on and adds everything up.
 */
#include "server/services/TimeBonus.h"

#include <algorithm>
#include <array>

#include "server/services/Vip.h"

namespace practice {
namespace {

constexpr std::chrono::seconds period = 2h;
// The wheels' leaves, each as likely as the others.
constexpr std::array<Coins, 8> coinLeaves{625, 1500, 575, 500, 550, 600, 475, 525};
constexpr std::array multiplierLeaves{2, 7, 2, 4, 3, 4, 5, 3};
constexpr int streakDays = 7;
constexpr std::array<Coins, streakDays> dayAwards{2'000, 3'000, 4'000, 5'000, 7'500, 10'000, 20'000};
constexpr int ticketAward = 1;

Json& stateOf(Account& player) {
    return player.state["timeBonus"];
}

}  // namespace

TimeBonus::TimeBonus(World& world) : world_(world), random_(world.randomFor("time bonus")) {
    world.transactions.track(random_);
    world.router.on({Model::lobby, 2, "hall_freebonus"},
                    [this](const Request& request) { return collect(request.player); });
    world.enterHall.listen(
        [this](Account& player, Json& hall) { hall.set("leftSecond", timeLeft(player).count()); });

    world.scenarios["time-bonus"] = [](Account& player) { stateOf(player).set("readyAt", {}); };
    world.scenarios["time-bonus-day-7"] = [this](Account& player) {
        // Replaces the whole state, so the ready time goes too and the bonus is due at once. With
        // a streak of 6 dated yesterday, the next collection is day 7.
        stateOf(player) = Json::object({{"streak", streakDays - 1}, {"day", dayOf(world_.now) - 1}});
    };
}

std::chrono::seconds TimeBonus::timeLeft(Account& player) const {
    const Time readyAt = std::min(fromStamp(stateOf(player)["readyAt"].int64(0)), world_.now + period);
    // Written back, so that a clock that was set back costs one period at most.
    stateOf(player).set("readyAt", toStamp(readyAt));
    return std::max(readyAt - world_.now, 0s);
}

// A player without a stored day counts as having collected today, and so starts at streak 1.
// Collecting again on the same day keeps the streak, the next day moves 3 to 4 and 7 back to 1 (7
// % 7 + 1), and a longer gap restarts it at 1. The result stays within 1 to 7, which the award
// table relies on.
int TimeBonus::advanceStreak(Account& player) const {
    Json& state = stateOf(player);
    const std::int64_t today = dayOf(world_.now);
    const std::int64_t daysSince = today - state["day"].int64(today);
    const int before = state["streak"].integer(1);
    const int streak = daysSince == 0 ? before : daysSince == 1 ? before % streakDays + 1 : 1;
    state.set("day", today).set("streak", streak);
    return streak;
}

Json TimeBonus::collect(Account& player) {
    // Refused before anything is drawn or stored, so an early request leaves the streak alone.
    if (timeLeft(player) > 0s) throw Refusal{Status::paramError};
    stateOf(player).set("readyAt", toStamp(world_.now + period));

    const Coins first = random_.pick(coinLeaves);
    const Coins second = random_.pick(coinLeaves);
    const int multiplier = random_.pick(multiplierLeaves);
    const int day = advanceStreak(player);
    const Coins vipAward = vipLevelOf(player).timeBonusAward;
    // The multiplier applies to the wheels only: 625 and 500 at 4 on day 1 without a VIP award
    // make 4,500 + 2,000 = 6,500.
    const Coins total = (first + second) * multiplier + dayAwards.at(day - 1) + vipAward;
    player.coins += total;
    player.tickets += ticketAward;

    const Json result = Json::object({{"winBet1", first},
                                      {"winBet2", second},
                                      {"winMul", multiplier},
                                      {"winTotalBet", total},
                                      {"goonNum", day},
                                      {"goonAwards", std::vector(dayAwards.begin(), dayAwards.end())},
                                      {"vipAward", vipAward}});
    return Json::object({{"coin", player.coins}, {"receiveTicketNum", ticketAward}, {"result", result}});
}

}  // namespace practice
