// Theme 1007: a symbol two cells tall and a wheel of nine sectors.
#include "server/slots/WheelDealer.h"

namespace practice {
namespace {

class Vampires : public WheelDealer {
public:
    Vampires() : WheelDealer(1007) {
        offerTallSymbols();
        // On this machine a big win cancels the bonus game of the same spin, so none is owed.
        add({"bonus-with-big", [this](Random& random) {
                 return Round{grant({.bonus = true, .win = WinSize::big}, random).spins};
             }});
    }

private:
    Json describeBonus(const Bonus& bonus, Coins total) const override {
        const Json award = Json::object({{"betNum", bonus.win}, {"index", bonus.picks.front().value}});
        return Json::object({{"winTotleBet", total}, {"winBonusAward", award}});
    }
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1007>() {
    return std::make_unique<Vampires>();
}

}  // namespace practice
