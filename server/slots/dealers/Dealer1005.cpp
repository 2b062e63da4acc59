// Theme 1005: six reels of sweets, a bonus symbol that wins 10, 15, 20 or 50 free spins, and three cakes
// after some paid spins, of which the player picks one: the win doubled, the win five times over, or every
// cell of one plain symbol counted as a wild.
#include <fmt/format.h>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

using CakeType = Cake::Type;

class SugarParade : public BatchDealer {
public:
    SugarParade() : BatchDealer(1005) {
        for (const auto& [way, name] :
             {std::pair{1, "free-10"}, {2, "free-15"}, {3, "free-20"}, {4, "free-50"}})
            offer(name, {.freeSpins = true, .way = way});
        offer("six-kind", {.spin = [](const Spin& spin) { return spin.longestLine() == 6; }});
        offerTallSymbols();
        offerCake("cake-2x", CakeType::lowerMultiple, WinSize::small);
        offerCake("cake-5x", CakeType::higherMultiple, WinSize::small);
        offerCake("cake-wild", CakeType::wild, WinSize::small);
        offerCake("cake-big", CakeType::higherMultiple, WinSize::big);
        offerCake("cake-level-up", CakeType::lowerMultiple, WinSize::small, LevelUp::withSpin);
    }
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1005>() {
    return std::make_unique<SugarParade>();
}

}  // namespace practice
