/*
 * Turns one award of the server's reply into a round whose board holds just what the unpicked
 * items show.
 */
#include "app/theme1003/PyramidRound.h"

#include <algorithm>

namespace glim::theme1003 {

PyramidRound PyramidRound::parse(const Json& award) {
    const Coins winBet = award["winBet"].int64();
    auto board = award["boardAwards"].map([](const Json& value) -> Coins { return value.int64(); });
    // Erases one match and no more: with winBet 50, a board of 50, 50, 20 keeps 50, 20. The search
    // needs winBet as sent, before it is raised to 0.
    if (const auto picked = std::ranges::find(board, winBet); picked != board.end()) board.erase(picked);
    std::erase_if(board, [](Coins value) { return value == WIN_BET || value == WIN_DOUBLE; });
    return {award["awardType"].integer(), std::max<Coins>(winBet, 0), std::move(board)};
}

}  // namespace glim::theme1003
