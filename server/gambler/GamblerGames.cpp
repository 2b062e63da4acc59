/*
 * Plays a game from the purchase with tickets through ten spins and the card flips until the
 * player leaves, with one Game per uid. A spin deals its replies together, sends the first and
 * leaves the rest to be fetched by further requests; flips are refused until none is left. Every
 * new score passes through setScore to the hall, which alone keeps the day's best, so erasing or
 * replacing a game loses no posted score.
 */
#include "server/gambler/GamblerGames.h"

#include <algorithm>

#include "server/world/Levels.h"

namespace practice {
namespace {

constexpr int spinsPerGame = 10;
// Everyone plays at the same bet, or scores could not be compared.
constexpr int betNum = 3;
// Far beyond any real run of right flips; it keeps a score exact as a JSON number.
constexpr Coins highestScore = 1'000'000'000'000;

// The percentage is applied by withExtra in whole coins, rounded down: 999 points with five
// tickets give 999 * 120 / 100 = 1198.
int extraPercentFor(int tickets) {
    switch (tickets) {
        case 1: return 0;
        case 5: return 20;
        case 10: return 50;
        default: throw Refusal{Status::paramError};
    }
}

}  // namespace

GamblerGames::GamblerGames(World& world, Pit& pit, GamblerHall& hall)
    : pit_(pit), hall_(hall), random_(world.randomFor("gambler flips")) {
    world.transactions.track(random_, games_, scripts_);
    Router& router = world.router;
    router.on({Model::gambler, 1, "GamblerInslot"},
              [this](const Request& request) { return enter(request); });
    router.on({Model::gambler, 2, "GamblerSpin"}, [this](const Request& request) { return spin(request); });
    router.on({Model::gambler, 3, "GamblerSpin"},
              [this](const Request& request) { return sendNextReply(request.player, gameOf(request)); });
    // Leaving skips gameOf, so it is answered even when the player has no game on this theme.
    router.on({Model::gambler, 5, "GamblerFlip"}, [this](const Request& request) {
        return request.param["actType"].integer() == -1 ? leave(request.player) : flip(request);
    });
    offerScenarios(world);
}

// Either theme is accepted, because the day may have turned since the hall named one.
Json GamblerGames::enter(const Request& request) {
    Account& player = request.player;
    const int tickets = request.param["useTicketNum"].integer();
    const int extraPercent = extraPercentFor(tickets);
    if (!std::ranges::count(GamblerHall::themes, request.mapId)) throw Refusal{Status::paramError};
    if (player.tickets < tickets) throw Refusal{Status::coinLimit};

    // All refusals come before this line, so a rejected request costs no tickets.
    player.tickets -= tickets;
    player.theme = request.mapId;
    // Assigning a whole Game also resets score, replies and flags of one that was still open. The
    // values follow the order of the fields in Game.
    games_[player.uid] = {request.mapId, extraPercent, spinsPerGame};
    Json reply = pit_.dealerOf(request.mapId).describeTable().set("bets", Json::array({betNum}));
    describeProgress(player, reply);
    return reply;
}

Json GamblerGames::spin(const Request& request) {
    Account& player = request.player;
    Game& game = gameOf(request);
    if (game.spinsLeft == 0 || request.param["betNum"].integer() != betNum) throw Refusal{Status::paramError};

    std::string& lastSpin = scripts_[player.uid].lastSpin;
    // The count drops first, so this is true on the tenth spin only. The exchange empties the
    // script, which therefore applies to a single game.
    if (--game.spinsLeft == 0 && !lastSpin.empty()) pit_.force(player, std::exchange(lastSpin, {}));
    game.replies = pit_.deal(player, pit_.dealerOf(game.theme), betNum);
    // Counted at once, so that a game which is broken off keeps all that it has won.
    game.wins += totalWin(game.replies);
    setScore(player, game, game.withExtra(game.wins));
    return sendNextReply(player, game);
}

Json GamblerGames::sendNextReply(Account& player, Game& game) {
    if (game.replies.empty()) throw Refusal{Status::paramError};
    Json reply = game.replies.front().deliver(player);
    game.replies.pop_front();
    // Wins already include replies still waiting, so these are taken off again. With 1,000 won
    // before and a spin of 200 and 300, the first reply shows 1,200 and the second 1,500.
    const Coins shown = game.wins - totalWin(game.replies);
    return reply.set("winAll", shown)
        .set("finalWinAll", game.withExtra(shown))
        .set("jiacheng", game.extraPercent)
        .set("ticketNum", player.tickets);
}

Json GamblerGames::flip(const Request& request) {
    Account& player = request.player;
    Game& game = gameOf(request);
    if (request.param["actType"].integer() != 1 || game.spinsLeft > 0 || !game.replies.empty() ||
        game.flippedWrong)
        throw Refusal{Status::paramError};
    if (player.tickets < 1) throw Refusal{Status::coinLimit};

    --player.tickets;
    std::deque<bool>& forced = scripts_[player.uid].flips;
    // A forced flip draws no random number; several forced ones are used up in the order in which
    // they were added.
    const bool right = forced.empty() ? random_.oneIn(2) : forced.front();
    if (!forced.empty()) forced.pop_front();
    game.flippedWrong = !right;
    // A wrong flip ends the flipping but leaves the score as it was. From 1,200, two right flips
    // give 4,800, and a wrong third still answers 4,800.
    if (right) setScore(player, game, std::min(2 * game.score, highestScore));
    return Json::object(
        {{"flipColor", right ? 1 : 0}, {"ticketNum", player.tickets}, {"flipAll", game.score}});
}

Json GamblerGames::leave(Account& player) {
    // Without a game, the lookup creates an empty one whose isBest is false, and the next line
    // removes it.
    if (games_[player.uid].isBest) hall_.announceThrone(player);
    games_.erase(player.uid);
    return Json::object({{"ticketNum", player.tickets}});
}

GamblerGames::Game& GamblerGames::gameOf(const Request& request) {
    // Uses find, so that a refused request leaves no empty game behind.
    const auto found = games_.find(request.player.uid);
    if (found == games_.end() || found->second.theme != request.mapId) throw Refusal{Status::paramError};
    return found->second;
}

void GamblerGames::setScore(Account& player, Game& game, Coins score) {
    game.score = score;
    // The operator does not short-circuit, so the score is posted even when isBest is already set,
    // and a later false cannot clear it.
    game.isBest |= hall_.post(player, score);
}

void GamblerGames::offerScenarios(World& world) {
    world.scenarios["gambler-free"] = [this](Account& player) { pit_.force(player, "free"); };
    for (const std::string name : {"free", "level-up"})
        world.scenarios["gambler-" + name + "-on-tenth"] = [this, name](Account& player) {
            scripts_[player.uid].lastSpin = name;
        };
    for (const bool right : {true, false})
        world.scenarios[right ? "gambler-flip-right" : "gambler-flip-wrong"] =
            [this, right](Account& player) { scripts_[player.uid].flips.push_back(right); };
}

}  // namespace practice
