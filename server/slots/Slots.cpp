#include "server/slots/Slots.h"

#include <algorithm>

#include "server/world/Levels.h"

namespace practice {
namespace {

// What an open round still holds is saved with the account, the round itself is not: the sum of its prizes,
// its theme, and the experience of each reply to come, with whether it brings a level.
Coins owedTo(Account& player) {
    return player.state["slots"]["owed"].int64(0);
}

void setOwed(Account& player, int theme, const Replies& replies) {
    Json progress = Json::array();
    for (const Reply& reply : replies)
        if (reply.exp > 0 || reply.levelsUp)
            progress.push(Json::object({{"exp", reply.exp}, {"levelsUp", reply.levelsUp}}));
    player.state["slots"] =
        Json::object({{"owed", totalWin(replies)}, {"theme", theme}, {"progress", progress}});
}

// Tells the client what a reply holds of a round that the player did not see to its end, so that it can say
// so.
void tellOf(const std::optional<PaidRound>& paid, Json& reply) {
    if (!paid) return;
    reply.set("unfinishedRound",
              Json::object({{"mapId", paid->theme}, {"win", paid->win}, {"levelAward", paid->levelAward}}));
}

}  // namespace

Slots::Slots(World& world, Pit& pit) : world_(world), pit_(pit) {
    world.transactions.track(rounds_);
    Router& router = world.router;
    router.on({Model::machine, 1, "enterslot"}, [this](const Request& request) { return enter(request); });
    router.on({Model::machine, 2, "spin"}, [this](const Request& request) { return spin(request); });
    for (const int act : {3, 4})
        router.on({Model::machine, act, "spin"},
                  [this](const Request& request) { return freeSpins(request); });
    router.on({Model::machine, 3, "bonusGame"},
              [this](const Request& request) { return resume(request, Ask::bonusGame); });
    world.enterHall.listen([this](Account& player, Json& reply) {
        tellOf(payAbandonedRound(player), reply);
        describeProgress(player, reply);
    });
}

Json Slots::enter(const Request& request) {
    Json reply = dealerFor(request).describeTable();
    tellOf(payAbandonedRound(request.player), reply);
    request.player.theme = request.mapId;
    describeProgress(request.player, reply);
    world_.enteredTheme.raise(request.player);
    return reply;
}

Json Slots::spin(const Request& request) {
    // A re-spin is asked for in the same words as a paid spin, but for its place in the round, where the
    // client names it: a paid spin opens a new round.
    const bool opensRound = request.param["askNum"].integer(-1) == 0;
    if (!opensRound && isDue(request, Ask::spin)) return resume(request, Ask::spin);

    Account& player = request.player;
    const Dealer& dealer = dealerFor(request);
    const int betNum = request.param["betNum"].integer();
    if (!std::ranges::count(dealer.rules.bets, betNum)) throw Refusal{Status::paramError};
    const Coins bet = Coins{dealer.rules.baseBet} * betNum;
    if (player.coins + owedTo(player) < bet) throw Refusal{Status::coinLimit};

    Replies replies = pit_.deal(player, dealer, betNum);
    const Coins win = totalWin(replies);
    const std::optional<PaidRound> paid = payAbandonedRound(player);
    player.coins -= bet;
    player.theme = dealer.theme;
    rounds_[player.uid] = {dealer.theme, betNum, std::move(replies)};
    Json reply = resume(request, Ask::spin);
    // The levels that the round left unseen reached are told of with the spin's own, as if it had been
    // played.
    if (paid && paid->levelAward > 0) reply.set("levelAward", reply["levelAward"].int64() + paid->levelAward);
    tellOf(paid, reply);
    world_.paidSpin.raise(player, {dealer.theme, bet, win});
    return reply;
}

Json Slots::freeSpins(const Request& request) {
    if (request.act != dealerFor(request).freeSpinAct()) throw Refusal{Status::paramError};
    return resume(request, Ask::freeSpins);
}

Json Slots::resume(const Request& request, Ask ask) {
    if (!isDue(request, ask)) throw Refusal{Status::paramError};
    OpenRound& round = rounds_[request.player.uid];
    const Reply reply = std::move(round.replies.front());
    round.replies.pop_front();
    request.player.coins += reply.win;
    setOwed(request.player, round.theme, round.replies);
    return reply.deliver(request.player);
}

bool Slots::isDue(const Request& request, Ask ask) {
    const OpenRound& round = rounds_[request.player.uid];
    return !round.replies.empty() && round.replies.front().ask == ask && round.theme == request.mapId &&
           round.betNum == request.param["betNum"].integer();
}

const Dealer& Slots::dealerFor(const Request& request) const {
    const Dealer& dealer = pit_.dealerOf(request.mapId);
    if (!world_.themes.isOpen(dealer.theme, request.player)) throw Refusal{Status::paramError};
    return dealer;
}

// Pays what the round's replies would have given: their prizes, their experience and the levels that it
// reaches.
std::optional<PaidRound> Slots::payAbandonedRound(Account& player) {
    const Json open = player.state["slots"];
    rounds_.erase(player.uid);
    player.state.erase("slots");
    PaidRound paid{.theme = open["theme"].integer(player.theme), .win = open["owed"].int64(0)};
    const std::vector<Json> progress =
        open["progress"].isArray() ? open["progress"].items() : std::vector<Json>();
    if (paid.win == 0 && progress.empty()) return std::nullopt;
    player.coins += paid.win;
    for (const Json& reply : progress) {
        const bool levelsUp = reply["levelsUp"].boolean(false);
        if (levelsUp) bringToBrinkOfLevel(player);
        paid.levelAward += gainExp(player, reply["exp"].int64(0) + (levelsUp ? 1 : 0));
    }
    return paid;
}

}  // namespace practice
