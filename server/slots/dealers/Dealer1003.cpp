// Theme 1003: the pyramid, up to five rounds of one pick each.
#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// Award types. In the rules, the last two stand among a round's amounts.
constexpr int amount = -1;
// Picking this sign wins the sum of the amounts left on the round's board.
constexpr int winAll = -2;
constexpr int exitDoor = -4;

// Signs are negative and count as 0. Picking 20 wins 20 and the exit door wins 0; picking -2 with
// 10, 25 and -4 left over wins 35.
int winOf(const Pick& pick) {
    if (pick.value != winAll) return std::max(pick.value, 0);
    int sum = 0;
    for (const int other : pick.others) sum += std::max(other, 0);
    return sum;
}

// The two cuts may be on different cells, so each is searched for by itself.
bool showsBonusCutByBothEdges(const Spin& spin) {
    const std::vector<Cell> cells = spin.board.cells();
    return std::ranges::any_of(cells, [&](Cell cell) { return spin.board.isCutByTop(cell); }) &&
           std::ranges::any_of(cells, [&](Cell cell) { return spin.board.isCutByBottom(cell); });
}

class Temple : public BatchDealer {
public:
    Temple() : BatchDealer(1003) {
        const auto offerGame = [this](std::string name, std::function<bool(const Bonus&)> game) {
            offer(std::move(name), {.bonus = true, .featureWin = {}, .game = std::move(game)});
        };
        // Five picks mean that no exit door came up in the first four rounds; the fifth pick may
        // still be one.
        offerGame("bonus-five-rounds", [](const Bonus& bonus) { return bonus.picks.size() == 5; });
        offerGame("bonus-exit", [](const Bonus& bonus) { return bonus.picks[1].value == exitDoor; });
        offerGame("bonus-win-all", [](const Bonus& bonus) { return bonus.picks[0].value == winAll; });
        offer("bonus-half-visible", {.bonus = true, .spin = showsBonusCutByBothEdges});
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
    }

private:
    Bonus dealBonus(Random& random) const override {
        Bonus bonus;
        // Each round's items are copied, since the shuffle must not reorder the rules that later
        // games are dealt from.
        for (std::vector<int> items : rounds_) {
            random.shuffle(items);
            // After the shuffle the last item is the pick and the rest are what it left: 10, -4,
            // 25 gives pick 25 with others 10 and -4.
            const Pick& pick = bonus.picks.emplace_back(Pick{items.back(), {items.begin(), items.end() - 1}});
            bonus.win += winOf(pick);
            // The door ends the game only after its pick is stored, so the client is shown it.
            // What earlier rounds won stays in the total.
            if (pick.value == exitDoor) break;
        }
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        Json awards = Json::array();
        // An amount of 25 is sent as type -1 with "winBet" 25, while a sign is sent as its own
        // type, with the sum it wins or 0.
        for (const Pick& pick : bonus.picks) {
            // The client takes only a picked amount out of the board, so a picked sign must come last.
            awards.push(Json::object({{"awardType", pick.value > 0 ? amount : pick.value},
                                      {"winBet", winOf(pick)},
                                      {"boardAwards", Json(pick.others).push(pick.value)}}));
        }
        return Json::object({{"bonusAwards", awards}, {"totolWin", total}});
    }

    // One list of items for each round, in the order of play. None may be empty, as dealBonus
    // takes the last item of each.
    const std::vector<std::vector<int>> rounds_ = rules.file["pyramid"].map(integers);
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1003>() {
    return std::make_unique<Temple>();
}

}  // namespace practice
