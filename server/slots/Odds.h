// Drawing by weight, and drawing until something wanted comes up.
#pragma once

#include <stdexcept>
#include <vector>

#include "server/world/Types.h"

namespace practice {

/// Whole numbers, each drawn in proportion to its weight.
class Odds {
public:
    Odds() = default;
    /// From an object such as {"2": 45, "3": 35}, which gives each number its weight.
    explicit Odds(const Json& table);

    void add(int value, int weight) { tickets_.insert(tickets_.end(), weight, value); }
    int draw(Random& random) const { return random.pick(tickets_); }

private:
    std::vector<int> tickets_;
};

/// The first result of `draw` that is `wanted`. Throws when the rules make that all but impossible.
template <class Draw, class Wanted>
auto drawUntil(Draw draw, Wanted wanted) {
    constexpr int mostDraws = 1'000'000;
    for (int i = 0; i < mostDraws; ++i)
        if (auto result = draw(); wanted(result)) return result;
    throw std::logic_error("the wanted deal never comes up");
}

}  // namespace practice
