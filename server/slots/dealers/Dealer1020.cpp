// Theme 1020: the grove. Now and then a paid spin brings three baskets, one of which triples or quintuples
// its win or turns one symbol wild; the bonus coin tells how many of twelve baskets the player opens.
#include <fmt/format.h>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

constexpr int baskets = 12;

bool showsBonusCutByAnEdge(const Spin& spin) {
    return std::ranges::any_of(spin.board.cells(), [&](Cell cell) {
        return spin.board[cell].height > 1 && (spin.board.isCutByTop(cell) || spin.board.isCutByBottom(cell));
    });
}

class Grove : public BatchDealer {
public:
    Grove() : BatchDealer(1020) {
        offerCake("pick-3x", Cake::Type::lowerMultiple, WinSize::small);
        offerCake("pick-5x", Cake::Type::higherMultiple, WinSize::small);
        offerCake("pick-wild", Cake::Type::wild, WinSize::small);
        for (const int picks : {5, 7, 9}) {
            offer(fmt::format("bonus-{}", picks),
                  {.bonus = true, .featureWin = {}, .game = [picks](const Bonus& bonus) {
                       return bonus.picks.front().value == picks;
                   }});
        }
        offer("bonus-half-visible", {.bonus = true, .spin = showsBonusCutByAnEdge});
        offer("six-kind", {.spin = [](const Spin& spin) { return spin.longestLine() == 6; }});
    }

private:
    // The coin, then each opened basket's prize; the coin's other faces and the unopened baskets' prizes
    // stand beside the first.
    Bonus dealBonus(Random& random) const override {
        const int picks = coinPicks_.draw(random);
        Bonus bonus{{{picks, {}}}};
        for (int pick = 0; pick < picks; ++pick) {
            const int prize = prizes_.draw(random);
            bonus.picks.push_back({prize, {}});
            bonus.win += prize;
        }
        for (int rest = picks; rest < baskets; ++rest)
            bonus.picks.front().others.push_back(prizes_.draw(random));
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        const auto award = [](int value) { return Json::object({{"awardNum", value}}); };
        Json picked = Json::array(), others = Json::array();
        for (std::size_t pick = 1; pick < bonus.picks.size(); ++pick)
            picked.push(award(bonus.picks[pick].value));
        for (const int other : bonus.picks.front().others) others.push(award(other));
        return Json::object({{"winSt1", award(bonus.picks.front().value)},
                             {"winSt2", picked},
                             {"awardSt2", others},
                             {"winTotalBet", total}});
    }

    const Odds coinPicks_{rules.file["coinPicks"]};
    const Odds prizes_{rules.file["basketPrizes"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1020>() {
    return std::make_unique<Grove>();
}

}  // namespace practice
