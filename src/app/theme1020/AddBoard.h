// What the server may attach to a paid spin: the outcome of the pick of one of three baskets, which is
// already counted in the reply's balance.
#pragma once

#include "app/machine/SpinReply.h"

namespace glim::theme1020 {

struct AddBoard {
    enum class Type { triple = 1, quintuple, wild };

    Type addType = Type::triple;
    Coins winTotal = 0;          // the spin's whole win with the outcome
    std::vector<WinLine> lines;  // those of the board once a symbol has turned wild
    CellString changeEle;        // the symbol whose every cell turns wild

    bool multiplies() const { return addType != Type::wild; }
    // From 0, in the order in which the baskets show them.
    int outcome() const { return static_cast<int>(addType) - 1; }

    // Throws JsonError.
    static AddBoard parse(const Json& addBoard, const Board& board);
};

}  // namespace glim::theme1020
