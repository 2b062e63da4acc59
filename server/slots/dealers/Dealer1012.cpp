// Theme 1012: the board refill, whose wilds orbit the middle of the reels, a scatter's free spins and a wheel
// of nine sectors.
#include "server/slots/WheelDealer.h"

namespace practice {

namespace {

class Orbit : public WheelDealer {
public:
    Orbit() : WheelDealer(1012) {
        const auto refill = [this](int count) {
            return [this, count](Spin& spin, Random& random) { refillWilds(spin, count, random); };
        };
        offer("refill", {.rig = refill(3)});
        offer("refill-no-cells", {.rig = refill(0)});
        offer("wheel-big", {.bonus = true, .featureWin = WinSize::big});
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(refillOneIn_)) refillWilds(spin, refillWilds_.draw(random), random);
    }

    void annotate(const Spin& spin, Reply& reply) const override {
        if (!spin.wildEvent) return;
        // The cells stand in the result, beside the mark.
        Json result = reply.fields["spinResult"];
        result.set("isRestEle", 1)
            .set("dhWildPos", reply.fields["dhWildPos"].isNull() ? Json::array() : reply.fields["dhWildPos"]);
        reply.fields.set("spinResult", result);
        reply.fields.set("dhWildPos", Json());
    }

    void refillWilds(Spin& spin, int count, Random& random) const {
        spin.laidWilds = layWilds(spin.board, count, random);
        spin.wildEvent = true;
    }

    const int refillOneIn_ = rules.file["refill"]["oneIn"].integer();
    const Odds refillWilds_{rules.file["refill"]["wilds"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1012>() {
    return std::make_unique<Orbit>();
}

}  // namespace practice
