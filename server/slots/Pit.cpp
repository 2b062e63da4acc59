/*
 * Registers each theme with the world and deals its rounds. A scenario forced by name waits in the
 * player's script until their next round takes it; otherwise the dealer leaves the round to
 * chance, or a quiet player loses.
 */
#include "server/slots/Pit.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {
namespace {

Reply& replyFor(LevelUp moment, Replies& replies) {
    if (moment == LevelUp::withSpin) return replies.front();
    const Ask ask = moment == LevelUp::withLastReSpin ? Ask::spin : Ask::freeSpins;
    // Searches from the end for the last such reply. A scenario that levels up at that moment must
    // deal one, as the result is used unchecked.
    return *std::ranges::find(replies.rbegin(), replies.rend(), ask, &Reply::ask);
}

}  // namespace

Pit::Pit(World& world) : random_(world.randomFor("slots")) {
    world.transactions.track(random_, scripts_);
    for (const auto& dealer : dealers_) {
        std::vector<Coins> totalBets;
        for (const int betNum : dealer->rules.bets)
            totalBets.push_back(Coins{dealer->rules.baseBet} * betNum);
        std::vector<std::string> names;
        for (const Scenario& scenario : dealer->scenarios()) names.push_back(scenario.name);
        // The callback keeps `this`, so the pit must outlive the world's use of it.
        world.themes.add({dealer->theme, [totalBets](const Account&) { return totalBets; }, names,
                          [this](Account& player, const std::string& name) { force(player, name); }});
    }
    world.scenarios["quiet"] = [this](Account& player) { scripts_[player.uid].quiet = true; };
    // Drops the whole script, and with it any scenarios still queued.
    world.scenarios["lively"] = [this](Account& player) { scripts_.erase(player.uid); };
}

const Dealer& Pit::dealerOf(int theme) const {
    for (const auto& dealer : dealers_)
        if (dealer->theme == theme) return *dealer;
    throw Refusal{Status::paramError};
}

Replies Pit::deal(Account& player, const Dealer& dealer, int betNum) {
    const Scenario* scenario = nextScenario(player, dealer);
    Round round = scenario ? scenario->deal(random_) : dealer.deal(random_);
    // Runs before the replies are written, because it may change the round. Each theme has its own
    // key in the saved state, so a new key format would lose what players have kept.
    dealer.carryOn(round, player.state[fmt::format("theme{}", dealer.theme)], random_);
    Replies replies = dealer.replies(round, betNum);
    replies.front().exp += Coins{dealer.rules.baseBet} * betNum;
    if (scenario && scenario->levelUp != LevelUp::no) replyFor(scenario->levelUp, replies).levelsUp = true;
    return replies;
}

void Pit::force(const Account& player, std::string scenario) {
    scripts_[player.uid].forced.push_back(std::move(scenario));
}

const Scenario* Pit::nextScenario(const Account& player, const Dealer& dealer) {
    Script& script = scripts_[player.uid];
    std::string name = script.quiet ? "lose" : "";
    if (!script.forced.empty()) {
        name = script.forced.front();
        // The name is used up even if this theme does not offer it; the round is then dealt by
        // chance, for a quiet player too.
        script.forced.pop_front();
    }
    const auto found = std::ranges::find(dealer.scenarios(), name, &Scenario::name);
    return found == dealer.scenarios().end() ? nullptr : &*found;
}

}  // namespace practice
