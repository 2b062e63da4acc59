/*
 * Turns the wheel's JSON reply into one prize: its kind, its segment and its amounts. Features sit
 * on the odd segments and coins on the even ones, so the branch that matches first also settles
 * which half of the wheel is used.
 */
#include "app/theme1024/WheelPrize.h"

#include "app/machine/SpinReply.h"

namespace glim::theme1024 {
namespace {

// Clockwise from the pointer, features and coins take turns.
int coinSegment(Coins base) {
    switch (base) {
        case 3000: return 2;
        case 4000: return 4;
        case 2000: return 8;
        default: return 6;
    }
}

}  // namespace

// Free spins come before cards, and cards before coins, whatever else the reply holds.
WheelPrize WheelPrize::parse(const Json& result, int betNum) {
    const Coins winTotleBet = parseAmount(result["winTotleBet"]);
    const int freeSpinNum = result["freeSpinNum"].integer(0);
    const int flipCardNum = result["flipCardNum"].integer(0);
    WheelPrize prize;
    if (freeSpinNum == 5 || freeSpinNum == 10) {
        prize.kind = Kind::freeSpins;
        prize.count = freeSpinNum;
        prize.segment = freeSpinNum == 5 ? 1 : 3;
    } else if (flipCardNum == 5 || flipCardNum == 9) {
        prize.kind = Kind::cards;
        prize.count = flipCardNum;
        prize.segment = flipCardNum == 5 ? 5 : 7;
        if (result.has("flipWinAwards")) {
            for (const Json& award : result["flipWinAwards"].items()) {
                // Awards beyond the number of picks are dropped, so they can't add to the sum
                // below.
                if (std::ssize(prize.cards) == flipCardNum) break;
                prize.cards.push_back(parseAmount(award["num"]));
            }
        }
        for (const Coins card : prize.cards) prize.base += card;
        prize.total = prize.base * betNum;
    } else {
        // The reply's total already includes the bet, so it is divided out to find the segment:
        // 9000 at betNum 3 gives 3000 and segment 2. A betNum below 1 divides by 1.
        prize.base = winTotleBet / std::max(betNum, 1);
        prize.total = winTotleBet;
        prize.segment = coinSegment(prize.base);
    }
    return prize;
}

}  // namespace glim::theme1024
