/*
 * Deals a bonus game as one weighted draw of a wheel sector. The constructor numbers the sectors
 * from 1 in the order of the rules, and that number is what the odds draw, the pick holds, the
 * scenarios test and the client gets as "index".
 */
#include "server/slots/WheelDealer.h"

namespace practice {

WheelDealer::WheelDealer(int theme) : BatchDealer(theme) {
    for (const Json& entry : rules.file["wheel"].items()) {
        prizes_.push_back(entry["prize"].integer(0));
        const int sector = static_cast<int>(prizes_.size());
        sectors_.add(sector, entry["weight"].integer());
        offer("sector-" + std::to_string(sector),
              {.bonus = true, .featureWin = {}, .game = [sector](const Bonus& bonus) {
                   return bonus.picks.front().value == sector;
               }});
    }
}

Bonus WheelDealer::dealBonus(Random& random) const {
    const int sector = sectors_.draw(random);
    // Sector 3 pays prizes_[2]: sectors count from 1, the vector from 0.
    return {{{sector}}, prizes_[sector - 1]};
}

void WheelDealer::offerBonusWithBig() {
    add({"bonus-with-big", [this](Random& random) {
             // Only the spins are taken from the granted round. Its bonus game is left behind, so
             // the board shows the symbols but nothing is owed for them.
             return Round{grant({.bonus = true, .win = WinSize::big}, random).spins};
         }});
}

void WheelDealer::offerNearMiss() {
    const auto twoBonuses = [this](Spin& spin, Random& random) {
        for (const int column : {2, 3}) {
            // A reel that already shows a bonus symbol is left as it is, so the rig never adds a
            // second one to it.
            if (!spin.board.shows(rules.bonus, column))
                spin.board[{column, random.between(1, rules.rows)}] = {rules.bonus};
        }
    };
    offer("near-miss", {.win = {}, .rig = twoBonuses});
}

Json WheelDealer::describeBonus(const Bonus& bonus, Coins total) const {
    const Json award = Json::object({{"betNum", bonus.win}, {"index", bonus.picks.front().value}});
    return Json::object({{"winTotleBet", total}, {"winBonusAward", award}});
}

}  // namespace practice
