#include "server/services/Awards.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {
namespace {

constexpr int placesWithCup = 3;
constexpr std::size_t historyLength = 20;

Json& stateOf(Account& player) {
    return player.state["awards"];
}

std::string dateText(Time time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    return fmt::format("{}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// Keys that are unknown or were collected before pay nothing: "collect all" sends those too.
Json collect(const Request& request) {
    Account& player = request.player;
    const auto keys = request.param["gpks"].items();
    Json kept = Json::array();
    for (const Json& award : stateOf(player)["inbox"].items()) {
        if (std::ranges::count(keys, award["gpk"]))
            player.coins += award["awardCoin"].int64();
        else
            kept.push(award);
    }
    stateOf(player).set("inbox", kept);
    return Json::object({{"coin", player.coins}});
}

}  // namespace

Awards::Awards(World& world) {
    world.router.on({Model::general, 7, "QuerryRankAward"}, [](const Request& request) {
        return Json::object({{"inbox", stateOf(request.player)["inbox"].items()}});
    });
    world.router.on({Model::general, 8, "CollectRankAward"}, collect);
    world.router.on({Model::general, 9, "QuerryRankHistory"}, [](const Request& request) {
        return Json::object({{"recordArr", stateOf(request.player)["history"].items()}});
    });
}

void grantAward(Account& player, int theme, int place, Prize prize, Time date) {
    Json& state = stateOf(player);
    const int number = state["awardsEver"].integer(0) + 1;
    const Json award = Json::object({{"gpk", fmt::format("award-{}", number)},
                                     {"mapId", theme},
                                     {"awardCoin", prize.coins},
                                     {"awardScore", prize.points}});
    state.set("awardsEver", number).set("inbox", state["inbox"].push(award));
    if (place > placesWithCup) return;

    auto history = state["history"].items();
    history.insert(history.begin(),
                   Json::object({{"date", dateText(date)}, {"mapId", theme}, {"rank", place}}));
    if (history.size() > historyLength) history.pop_back();
    state.set("history", history);
}

}  // namespace practice
