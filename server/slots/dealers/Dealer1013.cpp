// Theme 1013: the scatter symbols win free spins, and the bonus symbols the token game: a coin tells how many
// of twelve curtained tiles may be opened, and the tiles' values add up to the prize.
#include <fmt/format.h>

#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

constexpr int tiles = 12;

Json awards(const std::vector<int>& values) {
    Json list = Json::array();
    for (const int value : values) list.push(Json::object({{"awardNum", value}}));
    return list;
}

class GeniesBazaar : public BatchDealer {
public:
    GeniesBazaar() : BatchDealer(1013) {
        for (const int picks : {5, 7, 9}) {
            offer(fmt::format("token-{}", picks),
                  {.bonus = true, .featureWin = {}, .game = [picks](const Bonus& bonus) {
                       return bonus.picks.front().value == picks;
                   }});
        }
        offer("scatter-line", {.spin = [this](const Spin& spin) {
                  const std::vector<Cell> cells = rules.winningCells(spin);
                  return std::ranges::any_of(
                      cells, [&](Cell cell) { return spin.board[cell].symbol == rules.scatter; });
              }});
        offerTallSymbols();
    }

private:
    // The coin comes first, with the two faces that it did not show. Each tile that is opened follows, and
    // the last one holds, as its others, what the tiles left closed would have shown.
    Bonus dealBonus(Random& random) const override {
        Bonus bonus;
        const int picks = coins_.draw(random);
        std::vector<int> faces;
        for (const int face : {5, 7, 9})
            if (face != picks) faces.push_back(face);
        bonus.picks.push_back({picks, faces});
        for (int pick = 0; pick < picks; ++pick) {
            const int value = tileValues_.draw(random);
            bonus.picks.push_back({value});
            bonus.win += value;
        }
        for (int tile = picks; tile < tiles; ++tile)
            bonus.picks.back().others.push_back(tileValues_.draw(random));
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        std::vector<int> opened;
        for (std::size_t pick = 1; pick < bonus.picks.size(); ++pick)
            opened.push_back(bonus.picks[pick].value);
        return Json::object({{"winSt1", Json::object({{"awardNum", bonus.picks.front().value}})},
                             {"awardSt1", awards(bonus.picks.front().others)},
                             {"winSt2", awards(opened)},
                             {"awardSt2", awards(bonus.picks.back().others)},
                             {"winTotalBet", total}});
    }

    const Odds coins_{rules.file["token"]["coins"]};
    const Odds tileValues_{rules.file["token"]["tiles"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1013>() {
    return std::make_unique<GeniesBazaar>();
}

}  // namespace practice
