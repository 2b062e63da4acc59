// Theme 1021: stars that bring experience, a scatter's free spins and a wheel of nine sectors.
#include "server/slots/Stars.h"
#include "server/slots/WheelDealer.h"

namespace practice {
namespace {

class Fairies : public WheelDealer {
public:
    Fairies() : WheelDealer(1021) {
        // Makes the same lightStars call as addEvents but without the oneIn draw, so the scenario
        // does not hang on starsOneIn_.
        const auto stars = [this](Spin& spin, Random& random) { lightStars(spin, starCounts_, random); };
        offer("stars", {.rig = stars});
        offer("wheel-big", {.bonus = true, .featureWin = WinSize::big});
        offerBonusWithBig();
        offerNearMiss();
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(starsOneIn_)) lightStars(spin, starCounts_, random);
    }

    void annotate(const Spin& spin, Reply& reply) const override { announceStars(spin, reply); }

    const int starsOneIn_ = rules.file["stars"]["oneIn"].integer();
    // Shared by the "stars" scenario and the chance event, so a change to these odds in the rules
    // file alters how many stars both of them light.
    const Odds starCounts_{rules.file["stars"]["count"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1021>() {
    return std::make_unique<Fairies>();
}

}  // namespace practice
