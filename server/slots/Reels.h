// One strip of symbols for each column. A spin stops every strip at a random place.
#pragma once

#include <vector>

#include "server/slots/Rules.h"

namespace practice {

class Reels {
public:
    /// From the rules' "strips", with these rows of it replaced.
    explicit Reels(const Rules& rules, const Json& changes = {});

    Board spin(Random& random) const;
    /// Whether the symbol shows on every reel that carries it, which wins its feature.
    bool completes(const Board& board, Symbol symbol) const;
    /// Makes the board complete a feature symbol, and keeps any other that it shows.
    void complete(Board& board, Symbol symbol, Random& random) const;

private:
    void stop(Board& board, int column, Random& random) const;
    void placeBeside(Board& board, int column, Symbol symbol, short height, Random& random) const;
    const std::vector<int>& columnsOf(Symbol feature) const;

    const Rules& rules_;
    std::vector<std::vector<Face>> strips_;
    std::vector<int> bonusColumns_;
    std::vector<int> scatterColumns_;
    // Of a symbol that wins the free spins in a scatter's place, which may be any symbol.
    const Symbol freeSymbol_ = rules_.file["freeSymbol"].integer(0);
    std::vector<int> freeColumns_;
};

}  // namespace practice
