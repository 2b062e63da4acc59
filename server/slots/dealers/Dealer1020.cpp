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
        for (const auto& [name, type] : {std::pair{"pick-3x", Boost::triple},
                                         {"pick-5x", Boost::quintuple},
                                         {"pick-wild", Boost::wild}}) {
            offer(name, {.win = {},
                         .rig = [this, type](Spin& spin, Random& random) { boost(spin, type, random); },
                         .spin = [](const Spin& spin) { return spin.boost.has_value(); }});
        }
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
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(boostOneIn_)) boost(spin, boostTypes_.draw(random), random);
    }

    // Leaves a spin that wins a feature alone, and a multiplier for a spin that wins nothing.
    void boost(Spin& spin, int type, Random& random) const {
        if (reels_.completes(spin.board, rules.bonus) || reels_.completes(spin.board, rules.scatter)) return;
        Spin plain{spin.board};
        rules.pay(plain);
        Boost boost{.type = type, .board = spin.board, .lines = plain.lines, .win = plain.win};
        if (type != Boost::wild) {
            if (plain.win > 0) spin.boost = boost;
            return;
        }
        std::vector<Symbol> shown;
        for (const Cell cell : spin.board.cells()) {
            const Symbol symbol = spin.board[cell].symbol;
            if (isPlain(symbol) && std::ranges::count(shown, symbol) == 0) shown.push_back(symbol);
        }
        if (shown.empty()) return;
        boost.changed = random.pick(shown);
        for (const Cell cell : spin.board.cells())
            if (spin.board[cell].symbol == boost.changed) spin.board[cell] = {rules.wild};
        spin.boost = boost;
    }

    // The reply shows the spin as the reels stop; the pick's outcome and its whole win come beside it.
    void annotate(const Spin& spin, Reply& reply, int betNum) const override {
        if (!spin.boost) return;
        const Boost& boost = *spin.boost;
        const Spin before{boost.board, boost.lines, boost.win};
        Json addBoard = Json::object({{"addType", boost.type},
                                      {"winTotal", Coins{spin.win} * betNum},
                                      {"spinResult", describeResult(spin, betNum)}});
        if (boost.changed) addBoard.set("changeEle", std::to_string(boost.changed));
        reply.fields.set("board", describe(boost.board))
            .set("spinResult", describeResult(before, betNum))
            .set("addBoard", addBoard);
    }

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
    const int boostOneIn_ = rules.file["baskets"]["oneIn"].integer();
    const Odds boostTypes_{rules.file["baskets"]["types"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1020>() {
    return std::make_unique<Grove>();
}

}  // namespace practice
