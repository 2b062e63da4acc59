#include "server/services/Rating.h"

namespace practice {
namespace {

// Saved by number.
enum class Step { newcomer = 0, toInvite = 1, invited = 2, rewardWaiting = 3, rewarded = 4 };

constexpr int spinsBeforeInvitation = 300;
constexpr Coins reward = 25'000;

Step stepOf(Account& player) {
    return Step{player.state["rating"]["step"].integer(0)};
}

void moveTo(Step step, Account& player) {
    player.state["rating"].set("step", static_cast<int>(step));
}

void countSpin(Account& player, const PaidSpin&) {
    if (stepOf(player) != Step::newcomer) return;
    const int spins = player.state["rating"]["spins"].integer(0) + 1;
    player.state["rating"].set("spins", spins);
    if (spins >= spinsBeforeInvitation) moveTo(Step::toInvite, player);
}

void addFlags(const Route& route, Account& player, Json& reply) {
    // The reward page would open over the login screen and be lost with it.
    if (route.msgid == "login") return;
    if (stepOf(player) == Step::rewardWaiting) reply.set("starAward", 1);
    if (stepOf(player) == Step::toInvite) {
        reply.set("showGoStar", 1);
        moveTo(Step::invited, player);
    }
}

Json recordRating(const Request& request) {
    if (stepOf(request.player) != Step::rewarded) moveTo(Step::rewardWaiting, request.player);
    return Json::object();
}

Json collectReward(const Request& request) {
    Account& player = request.player;
    if (stepOf(player) == Step::rewardWaiting) {
        player.coins += reward;
        moveTo(Step::rewarded, player);
    }
    return Json::object({{"coin", player.coins}});
}

}  // namespace

Rating::Rating(World& world) {
    world.router.on({Model::general, 12, "MSGID_RecordRateApp"}, recordRating);
    world.router.on({Model::general, 13, "MSGID_GetRateRecord"}, collectReward);
    world.router.decorate(addFlags);
    world.paidSpin.listen(countSpin);
    world.scenarios["rate-invite"] = [](Account& player) { moveTo(Step::toInvite, player); };
    world.scenarios["rate-reward"] = [](Account& player) { moveTo(Step::rewardWaiting, player); };
}

}  // namespace practice
