#include "server/slots/Slots.h"

#include <algorithm>

#include "server/world/Levels.h"

namespace practice {
namespace {

// The sum of an open round's prizes is saved with the account, the round itself is not.
Coins owedTo(Account& player) {
    return player.state["slots"]["owed"].int64(0);
}

void setOwed(Account& player, Coins coins) {
    player.state["slots"] = Json::object({{"owed", coins}});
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
        describeProgress(player, reply);
    });
}

Json Slots::enter(const Request& request) {
    Json reply = dealerFor(request).describeTable();
    payAbandonedRound(request.player);
    request.player.theme = request.mapId;
    describeProgress(request.player, reply);
    world_.enteredTheme.raise(request.player);
    return reply;
}

Json Slots::spin(const Request& request) {
    // A re-spin is asked for in the same words as a paid spin, but for its place in the round, where the
    // client names it: a paid spin opens a new round.
    const bool paid = request.param["askNum"].integer(-1) == 0;
    if (!paid && isDue(request, Ask::spin)) return resume(request, Ask::spin);

    Account& player = request.player;
    const Dealer& dealer = dealerFor(request);
    const int betNum = request.param["betNum"].integer();
    if (!std::ranges::count(dealer.rules.bets, betNum)) throw Refusal{Status::paramError};
    const Coins bet = Coins{dealer.rules.baseBet} * betNum;
    if (player.coins + owedTo(player) < bet) throw Refusal{Status::coinLimit};

    Replies replies = pit_.deal(player, dealer, betNum);
    const Coins win = totalWin(replies);
    payAbandonedRound(player);
    player.coins -= bet;
    player.theme = dealer.theme;
    rounds_[player.uid] = {dealer.theme, betNum, std::move(replies)};
    const Json reply = resume(request, Ask::spin);
    world_.paidSpin.raise(player, {dealer.theme, bet, win});
    return reply;
}

Json Slots::freeSpins(const Request& request) {
    if (request.act != dealerFor(request).freeSpinAct()) throw Refusal{Status::paramError};
    return resume(request, Ask::freeSpins);
}

Json Slots::resume(const Request& request, Ask ask) {
    if (!isDue(request, ask)) throw Refusal{Status::paramError};
    Replies& replies = rounds_[request.player.uid].replies;
    const Reply reply = std::move(replies.front());
    replies.pop_front();
    request.player.coins += reply.win;
    setOwed(request.player, totalWin(replies));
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

void Slots::payAbandonedRound(Account& player) {
    player.coins += owedTo(player);
    setOwed(player, 0);
    rounds_.erase(player.uid);
}

}  // namespace practice
