// Theme 1018: a sweeping light lays wilds into paid spins, and free spins may fill a reel with the wild.
#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// Sets how many rigs columnWildOn lists, and doubles as the spin number that "column-wild-last"
// asks for, so the two stay in step.
constexpr int roundLength = 5;

class Sunmane : public BatchDealer {
public:
    Sunmane() : BatchDealer(1018) {
        // Lays exactly 3 wilds instead of drawing the count from lightWilds_, and records them in
        // laidWilds just as addEvents does.
        offer("random-wild", {.rig = [this](Spin& spin, Random& random) {
                  spin.laidWilds = layWilds(spin.board, 3, random);
              }});
        offer("column-wild-mid", {.freeSpins = true, .freeRigs = columnWildOn(3, 3)});
        offer("column-wild-last", {.freeSpins = true, .freeRigs = columnWildOn(roundLength, 2)});
        // Builds a predicate for one edge. The returned lambda copies byTop because it is called
        // long after bonusCut has returned.
        const auto bonusCut = [this](bool byTop) {
            return [this, byTop](const Spin& spin) {
                return std::ranges::any_of(spin.board.cells(), [&](Cell cell) {
                    return spin.board[cell].symbol == rules.bonus &&
                           (byTop ? spin.board.isCutByTop(cell) : spin.board.isCutByBottom(cell));
                });
            };
        };
        offer("bonus-cut-top", {.freeSpins = true, .spin = bonusCut(true)});
        offer("bonus-cut-bottom", {.freeSpins = true, .spin = bonusCut(false)});
        offerTallSymbols();
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(lightOneIn_))
            spin.laidWilds = layWilds(spin.board, lightWilds_.draw(random), random);
    }

    // The column comes from between(2, 5), so chance never fills the first reel.
    void addFreeEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(columnWildOneIn_)) spin.board.fill(random.between(2, 5), rules.wild);
    }

    // The free spin of that number fills the column with the wild, and the others leave the reels alone.
    std::vector<Wish::Rig> columnWildOn(int spin, int column) const {
        // Every entry starts as a rig that does nothing, then one is replaced: columnWildOn(3, 3)
        // changes index 2 and leaves the other four idle. The spin must lie between 1 and
        // roundLength, as the index is not checked.
        std::vector<Wish::Rig> rigs(roundLength, [](Spin&, Random&) {});
        rigs[spin - 1] = [this, column](Spin& free, Random&) { free.board.fill(column, rules.wild); };
        return rigs;
    }

    const int lightOneIn_ = rules.file["light"]["oneIn"].integer();
    const Odds lightWilds_{rules.file["light"]["wilds"]};
    const int columnWildOneIn_ = rules.file["columnWild"]["oneIn"].integer();
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1018>() {
    return std::make_unique<Sunmane>();
}

}  // namespace practice
