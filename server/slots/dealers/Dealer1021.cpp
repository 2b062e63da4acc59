// Theme 1021: stars that bring experience, a scatter's free spins and a wheel of nine sectors.
#include "server/slots/Stars.h"
#include "server/slots/WheelDealer.h"

namespace practice {
namespace {

class Fairies : public WheelDealer {
public:
    Fairies() : WheelDealer(1021) {
        const auto stars = [this](Spin& spin, Random& random) { lightStars(spin, starCounts_, random); };
        offer("stars", {.rig = stars});
        offer("wheel-big", {.bonus = true, .featureWin = WinSize::big});
        offerBonusWithBig();
        offer("near-miss",
              {.win = {}, .rig = [this](Spin& spin, Random& random) { twoBonuses(spin, random); }});
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(starsOneIn_)) lightStars(spin, starCounts_, random);
    }

    void annotate(const Spin& spin, Reply& reply) const override { announceStars(spin, reply); }

    // Two of the three that the wheel needs, so that the last reel keeps the player waiting.
    void twoBonuses(Spin& spin, Random& random) const {
        for (const int column : {2, 3}) {
            if (!spin.board.shows(rules.bonus, column))
                spin.board[{column, random.between(1, rules.rows)}] = {rules.bonus};
        }
    }

    const int starsOneIn_ = rules.file["stars"]["oneIn"].integer();
    const Odds starCounts_{rules.file["stars"]["count"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1021>() {
    return std::make_unique<Fairies>();
}

}  // namespace practice
