// Theme 1017: a lantern on each of reels 2 to 4 wins 5, 10, 15 or 25 free spins, in some of which the
// dragon's breath turns every high symbol wild; and after some paid spins the player opens one of three red
// envelopes: the win doubled, the win five times over, or one plain symbol counted as wild.
#include <fmt/format.h>

#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

using CakeType = Cake::Type;

class DragonLanterns : public BatchDealer {
public:
    DragonLanterns() : BatchDealer(1017) {
        for (const auto& [way, count] : {std::pair{1, 5}, {2, 10}, {3, 15}, {4, 25}})
            offer(fmt::format("free-{}", count), {.freeSpins = true, .way = way});
        const auto breath = [this](Spin& spin, Random&) { breatheFire(spin); };
        const auto calm = [](Spin&, Random&) {};
        offer("wild-making",
              {.freeSpins = true, .featureWin = {}, .freeRigs = {calm, breath, calm, breath, calm}});
        offer("six-kind", {.spin = [](const Spin& spin) { return spin.longestLine() == 6; }});
        offerCake("pick-double", CakeType::lowerMultiple, WinSize::small);
        offerCake("pick-five", CakeType::higherMultiple, WinSize::small);
        offerCake("pick-wild", CakeType::wild, WinSize::small);
        offerCake("pick-big", CakeType::higherMultiple, WinSize::big);
        offerCake("pick-level-up", CakeType::lowerMultiple, WinSize::small, LevelUp::withSpin);
    }

private:
    void addFreeEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(breathOneIn_)) breatheFire(spin);
    }

    void annotateFree(const Spin& spin, Json& result) const override {
        result.set("changeBoard", spin.shown ? 1 : 0);
    }

    // The reels stop on the board as it was; it pays with its high symbols as wilds.
    void breatheFire(Spin& spin) const {
        spin.shown = spin.board;
        for (const Cell cell : spin.board.cells())
            if (std::ranges::count(highs_, spin.board[cell].symbol)) spin.board[cell] = {rules.wild};
    }

    const int breathOneIn_ = rules.file["wildMaking"]["oneIn"].integer();
    const std::vector<int> highs_ = integers(rules.file["wildMaking"]["symbols"]);
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1017>() {
    return std::make_unique<DragonLanterns>();
}

}  // namespace practice
