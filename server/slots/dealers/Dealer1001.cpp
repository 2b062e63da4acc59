// Theme 1001: a gun shoots wilds into paid spins, and long wilds fill whole reels in free spins.
#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

class WildWest : public BatchDealer {
public:
    WildWest() : BatchDealer(1001) {
        const auto gun = [this](Spin& spin, Random& random) { shoot(spin, random); };
        // On the second reel a long wild is part of every win; on the last, only of five of a kind.
        const auto longWildOn = [this](int column) {
            return [this, column](Spin& spin, Random&) { spin.board.fill(column, rules.wild); };
        };
        offer("gun", {.rig = gun});
        offer("gun-big", {.win = WinSize::big, .rig = gun});
        offer("long-wild", {.freeSpins = true,
                            .freeRigs = {longWildOn(2), longWildOn(5)},
                            .batch = [](const std::vector<Spin>& spins) {
                                return spins[0].win > 0 && spins[1].win == 0;
                            }});
        offer("free-level-up", {.freeSpins = true, .levelUp = LevelUp::withFreeSpins});
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(gunOneIn_)) shoot(spin, random);
    }

    void addFreeEvents(Spin& spin, Random& random) const override {
        int columns[] = {2, 3, 4, 5};
        random.shuffle(columns);
        for (int i = longWilds_.draw(random); i-- > 0;) spin.board.fill(columns[i], rules.wild);
    }

    void shoot(Spin& spin, Random& random) const {
        spin.laidWilds = layWilds(spin.board, gunWilds_.draw(random), random);
    }

    const int gunOneIn_ = rules.file["gun"]["oneIn"].integer();
    const Odds gunWilds_{rules.file["gun"]["wilds"]};
    const Odds longWilds_{rules.file["longWilds"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1001>() {
    return std::make_unique<WildWest>();
}

}  // namespace practice
