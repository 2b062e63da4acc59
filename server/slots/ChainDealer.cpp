/*
 * Plays spins whose winning cells lock and re-spin until no new cell joins them. Each step becomes
 * a Spin in a chain, and the chain's last step decides the win, the bonus game and the free spins.
 * Free spins are chains too, run on their own reels, and the replies follow the order of the
 * steps.
 */
#include "server/slots/ChainDealer.h"

#include <algorithm>

namespace practice {

Round ChainDealer::deal(Random& random) const {
    Round round{dealChain(reels_, reels_.spin(random), random)};
    const Spin& last = round.spins.back();
    if (winsBonus(last)) round.bonus = dealBonus(random);
    round.freeSpins = dealFreeSpins(
        last.freeSpinsToCome, [&](int) { return dealChain(freeReels_, freeReels_.spin(random), random); });
    return round;
}

ChainDealer::Chain ChainDealer::dealChain(const Reels& reels, Board board, Random& random) const {
    Chain chain;
    int locked = 0;
    while (true) {
        Spin& spin = chain.emplace_back(Spin{board});
        rules.pay(spin);
        if (spin.lines.empty()) return chain;

        // Locked cells stay as they are, so the lines that locked them go on winning.
        Board held;
        int winning = 0;
        for (const Cell cell : rules.winningCells(spin))
            if (!std::exchange(held[cell], board[cell]).symbol) ++winning;
        // Counts the marks reached: with marks 3, 6 and 9, seven cells give 2 and so the second
        // award. The marks must ascend, and the first must be within reach of the smallest win,
        // since the award is looked up at power - 1.
        spin.power = static_cast<int>(std::ranges::upper_bound(meter_, winning) - meter_.begin());
        if (winning == locked) {
            spin.freeSpinsToCome = awards_[spin.power - 1];
            return chain;
        }
        locked = winning;
        spin.locks = true;
        // Only the last step pays; its board still has the locked lines, so paying here as well
        // would count them twice.
        spin.win = 0;

        // A complete set of bonus symbols is held too, or the re-spin could lose the game it has
        // won.
        const Symbol alsoHeld = winsBonus(spin) ? rules.bonus : 0;
        board = reels.spin(random);
        for (const Cell cell : board.cells())
            if (held[cell].symbol || spin.board[cell].symbol == alsoHeld) board[cell] = spin.board[cell];
    }
}

std::vector<Spin> ChainDealer::dealFreeSpins(int count, const std::function<Chain(int)>& next) {
    std::vector<Spin> spins;
    for (int number = 1; number <= count; ++number) {
        for (Spin& spin : next(number)) {
            // The award must be read before the field is reused for the spins left: in spin 2 of
            // 5, an award of 3 makes the count 8 and leaves 6.
            count += spin.freeSpinsToCome;
            spin.freeSpinsToCome = count - number;
            spins.push_back(std::move(spin));
        }
    }
    return spins;
}

Replies ChainDealer::replies(const Round& round, int betNum) const {
    Replies replies;
    for (const Spin& spin : round.spins) replies.push_back(stepReply(Ask::spin, spin, betNum));
    if (round.bonus) {
        // Set before the game's reply is added, while the last reply is still that of the spin.
        replies.back().fields.set("bonusGameWay", 1);
        replies.push_back(bonusReply(*round.bonus, betNum));
    }
    for (const Spin& spin : round.freeSpins) {
        replies.push_back(stepReply(Ask::freeSpins, spin, betNum));
        // The client shows a big win only on the last free spin.
        if (spin.freeSpinsToCome > 0) replies.back().fields.set("bigWin", 0);
    }
    return replies;
}

Reply ChainDealer::stepReply(Ask ask, const Spin& spin, int betNum) const {
    Reply reply = spinReply(ask, spin, betNum);
    reply.fields.set("conSpin", spin.locks ? 1 : 0)
        .set("engNum", spin.power)
        .set("scatterNum", spin.freeSpinsToCome);
    return reply;
}

}  // namespace practice
