// The pick of three that the server may add to a paid spin, `addBoard`: it has settled the outcome, which the
// player's pick only reveals.
#pragma once

#include <array>
#include <optional>

#include "app/machine/SpinReply.h"

namespace glim {

struct AddBoard {
    enum class Type { lowerMultiple = 1, higherMultiple = 2, wild = 3 };

    Type addType;
    Coins winTotal = 0;  // the spin's whole win, the award included
    // For a wild: the symbol whose cells count as wild, and the lines of the board so changed.
    CellString changeEle;
    std::vector<WinLine> lines;

    // Only a paid spin brings one: a batch that carried it would change nothing. A type that has no look is
    // no pick, and its award is the spin's win all the same. Throws JsonError.
    static std::optional<AddBoard> read(SpinReply& reply);

    bool multiplies() const { return addType != Type::wild; }
    // From 0, in the order in which the three stand.
    int outcome() const { return static_cast<int>(addType) - 1; }
    // The two types that were not dealt, the lower first.
    std::array<Type, 2> others() const;
};

}  // namespace glim
