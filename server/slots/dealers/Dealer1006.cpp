// Theme 1006: an angel shoots wilds into paid spins, and the bonus symbols win 10, 15 or 25 free spins.
#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

class AngelLace : public BatchDealer {
public:
    AngelLace() : BatchDealer(1006) {
        // Fixes the number of wilds for a rig, whereas addEvents draws it from the odds.
        const auto angel = [this](int count) {
            return [this, count](Spin& spin, Random& random) {
                spin.laidWilds = layWilds(spin.board, count, random);
            };
        };
        for (const auto& [name, way] : {std::pair{"free-10", 1}, {"free-15", 2}, {"free-25", 3}})
            offer(name, {.freeSpins = true, .way = way});
        offer("random-wild-1", {.rig = angel(1)});
        offer("random-wild-5", {.rig = angel(5)});
        offerTallSymbols();
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        // The number is drawn only once the chance comes up; otherwise laidWilds is left as it
        // was.
        if (random.oneIn(angelOneIn_))
            spin.laidWilds = layWilds(spin.board, angelWilds_.draw(random), random);
    }

    const int angelOneIn_ = rules.file["angel"]["oneIn"].integer();
    const Odds angelWilds_{rules.file["angel"]["wilds"]};
};

}  // namespace

// The class is local to this file, so other files get one only through this function, as a Dealer.
template <>
std::unique_ptr<Dealer> makeDealer<1006>() {
    return std::make_unique<AngelLace>();
}

}  // namespace practice
