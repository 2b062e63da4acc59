// Theme 1016: a reshuffle brings wilds and stars bring experience; free spins have a long wild and darts.
#include "server/slots/BatchDealer.h"
#include "server/slots/Stars.h"

namespace practice {
namespace {

constexpr int longWildColumn = 3;

class Ninjas : public BatchDealer {
public:
    Ninjas() : BatchDealer(1016) {
        const auto darts = [this](int count) {
            return [this, count](Spin& spin, Random& random) { throwDarts(spin, count, random); };
        };
        offer("reshuffle", {.rig = [this](Spin& spin, Random& random) { reshuffle(spin, random); }});
        offer("stars", {.rig = [this](Spin& spin, Random& random) { lightStars(spin, random); }});
        // Both events on one spin, in the same order as addEvents runs them.
        offer("reshuffle-stars", {.rig = [this](Spin& spin, Random& random) {
                  reshuffle(spin, random);
                  lightStars(spin, random);
              }});
        // A rig of darts(0) asks for no dart wilds but still fills the long wild's column.
        offer("darts-first", {.freeSpins = true, .freeRigs = {darts(2), darts(0), darts(0), darts(0)}});
        offer("darts-later", {.freeSpins = true, .freeRigs = {darts(0), darts(3), darts(0), darts(0)}});
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        // The two chances are drawn apart, so one spin may have both, either or neither.
        if (random.oneIn(reshuffleOneIn_)) reshuffle(spin, random);
        if (random.oneIn(starsOneIn_)) lightStars(spin, random);
    }

    void addFreeEvents(Spin& spin, Random& random) const override {
        // No chance is drawn first: every call fills the long wild's column, even when the odds
        // give no darts.
        throwDarts(spin, dartWilds_.draw(random), random);
    }

    void annotate(const Spin& spin, Reply& reply) const override {
        // The mark hangs on wilds having been laid, so a reshuffle that lays none goes unmarked.
        if (!spin.laidWilds.empty())
            reply.fields.set("spinResult", reply.fields["spinResult"].set("isRestEle", 1));
        announceStars(spin, reply);
    }

    void reshuffle(Spin& spin, Random& random) const {
        spin.laidWilds = layWilds(spin.board, reshuffleWilds_.draw(random), random);
    }

    // The namespace is spelled out because this method hides the function of the same name;
    // without it the call would find only this method and not compile.
    void lightStars(Spin& spin, Random& random) const { practice::lightStars(spin, starCounts_, random); }

    void throwDarts(Spin& spin, int count, Random& random) const {
        // The column is filled before the darts are laid, so layWilds works on a board that
        // already has the long wild.
        spin.board.fill(longWildColumn, rules.wild);
        spin.laidWilds = layWilds(spin.board, count, random);
    }

    const int reshuffleOneIn_ = rules.file["reshuffle"]["oneIn"].integer();
    const Odds reshuffleWilds_{rules.file["reshuffle"]["wilds"]};
    const int starsOneIn_ = rules.file["stars"]["oneIn"].integer();
    const Odds starCounts_{rules.file["stars"]["count"]};
    const Odds dartWilds_{rules.file["dartWilds"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1016>() {
    return std::make_unique<Ninjas>();
}

}  // namespace practice
