// Theme 1010: six reels, a symbol up to four cells tall and a wheel of ten sectors.
#include "server/slots/WheelDealer.h"

namespace practice {
namespace {

class Carnival : public WheelDealer {
public:
    Carnival() : WheelDealer(1010) {
        offerTallSymbols();
        offer("six-kind", {.spin = [](const Spin& spin) { return spin.longestLine() == 6; }});
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
    }

private:
    // The client finds the sector by its prize, so no two sectors may hold the same.
    Json describeBonus(const Bonus& bonus, Coins total) const override {
        return Json::array({Json::object({{"winAward", describeAward(bonus.win)},
                                          {"winTotal", total},
                                          {"awards", describeAwards(prizes_)}})});
    }
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1010>() {
    return std::make_unique<Carnival>();
}

}  // namespace practice
