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

// The last payment of a round that the player did not see to its end is told of in every reply that brings
// the balance to the lobby or a theme, so that one lost with the connection is told of again, until a paid
// spin shows that the client has had it. Each payment has a number of its own, by which the client tells of
// it once.
constexpr const char* toldKey = "unfinishedRound";

void keepTellingOf(Account& player, const PaidRound& paid) {
    const auto last = player.state.find(toldKey);
    const int number = last == player.state.end() ? 1 : last->second["told"]["paidNum"].integer(0) + 1;
    const Json told = Json::object(
        {{"mapId", paid.theme}, {"win", paid.win}, {"levelAward", paid.levelAward}, {"paidNum", number}});
    player.state[toldKey] = Json::object({{"told", told}, {"heard", false}});
}

void tellOf(const Account& player, Json& reply) {
    const auto last = player.state.find(toldKey);
    if (last != player.state.end() && !last->second["heard"].boolean(false))
        reply.set(toldKey, last->second["told"]);
}

// Its number stays, for the next payment's to follow it.
void heardOf(Account& player) {
    if (const auto last = player.state.find(toldKey); last != player.state.end())
        last->second.set("heard", true);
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
        payAbandonedRound(player);
        tellOf(player, reply);
        describeProgress(player, reply);
    });
}

Json Slots::enter(const Request& request) {
    Json reply = dealerFor(request).describeTable();
    payAbandonedRound(request.player);
    tellOf(request.player, reply);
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
    if (!paid) heardOf(player);
    player.coins -= bet;
    player.theme = dealer.theme;
    rounds_[player.uid] = {dealer.theme, betNum, std::move(replies)};
    Json reply = resume(request, Ask::spin);
    // The levels that the round left unseen reached are told of with the spin's own, as if it had been
    // played.
    if (paid && paid->levelAward > 0) reply.set("levelAward", reply["levelAward"].int64() + paid->levelAward);
    tellOf(player, reply);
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
    keepTellingOf(player, paid);
    return paid;
}

}  // namespace practice
