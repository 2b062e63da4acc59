// Theme 1007: a symbol two cells tall and a wheel of nine sectors.
#include "server/slots/WheelDealer.h"

namespace practice {
namespace {

class Vampires : public WheelDealer {
public:
    Vampires() : WheelDealer(1007) {
        offerTallSymbols();
        offerBonusWithBig();
    }
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1007>() {
    return std::make_unique<Vampires>();
}

}  // namespace practice
