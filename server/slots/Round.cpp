/*
 * Adds up what a round's spins, bonus game and free spins win, where an absent part counts as 0,
 * and finds a spin's longest line.
 */
#include "server/slots/Round.h"

#include <algorithm>

namespace practice {

int Spin::longestLine() const {
    int longest = 0;
    for (const LineWin& line : lines) longest = std::max(longest, line.length);
    return longest;
}

int Round::win() const {
    return totalWin(spins) + (bonus ? bonus->win : 0) + totalWin(freeSpins);
}

int totalWin(const std::vector<Spin>& spins) {
    int total = 0;
    for (const Spin& spin : spins) total += spin.win;
    return total;
}

}  // namespace practice
