// Theme 1011: three, four or five bonus cells anywhere on the board win 10, 15 or 25 free spins.
#include <fmt/format.h>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

class StormOfOlympus : public BatchDealer {
public:
    StormOfOlympus() : BatchDealer(1011) {
        const auto keep = [this](int cells) {
            return [this, cells](Spin& spin, Random& random) { keepBonusCells(spin.board, cells, random); };
        };
        for (const int cells : {3, 4, 5})
            offer(fmt::format("cells-{}", cells), {.freeSpins = true, .rig = keep(cells)});
    }
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1011>() {
    return std::make_unique<StormOfOlympus>();
}

}  // namespace practice
