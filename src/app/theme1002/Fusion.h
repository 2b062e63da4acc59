// Leftmost columns that are filled with one high symbol fuse into a big card.
#pragma once

#include <optional>
#include <string>

#include "platform/reels/Board.h"

namespace glim::theme1002 {

struct Fusion {
    CellId symbol;
    int columns;

    std::string movement() const;
};

std::optional<Fusion> checkBigCard(const Board& board);

}  // namespace glim::theme1002
