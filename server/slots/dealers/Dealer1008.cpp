// Theme 1008: five rows of five stones, one pick a row, the prizes of each row laid out by the rules.
#include <fmt/format.h>

#include <numeric>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// A stone's award: its amount, the amounts of its whole row, or the end of the game.
enum AwardType { winBet = 1, winAll = 2, winEnd = 3 };

struct Stone {
    int type;
    int betNum;  // also on a win-all and an end stone, because a win-all adds up the whole row
};

// A pick is told by its place in the row (`value`, from 0) and the order in which the row's stones lie
// (`others`, each by its place among the rules' stones of that row).
class Stones : public BatchDealer {
public:
    Stones() : BatchDealer(1008) {
        const auto offerGame = [this](std::string name, std::function<bool(const Bonus&)> game) {
            offer(std::move(name), {.bonus = true, .featureWin = {}, .game = std::move(game)});
        };
        offerGame("bonus-five-stages", [this](const Bonus& bonus) {
            return bonus.picks.size() == rows_.size() && picked(bonus.picks.back(), 4).type != winEnd;
        });
        offerGame("bonus-win-all",
                  [this](const Bonus& bonus) { return picked(bonus.picks[0], 0).type == winAll; });
        offerGame("bonus-end-1", [](const Bonus& bonus) { return bonus.picks.size() == 1; });
        offerGame("bonus-end-5", [this](const Bonus& bonus) {
            return bonus.picks.size() == rows_.size() && picked(bonus.picks.back(), 4).type == winEnd;
        });
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
        offerTallSymbols();
    }

private:
    Bonus dealBonus(Random& random) const override {
        Bonus bonus;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            std::vector<int> order(rows_[row].size());
            std::iota(order.begin(), order.end(), 0);
            random.shuffle(order);
            const Pick& pick =
                bonus.picks.emplace_back(Pick{random.between(0, std::ssize(order) - 1), std::move(order)});
            bonus.win += winOf(pick, row);
            if (picked(pick, row).type == winEnd) break;
        }
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        Json awards = Json::array();
        Json result = Json::object({{"winTotleBet", total}});
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            // Rows that the game never reaches are dealt all the same, as the client lays out every row.
            const Pick pick = row < bonus.picks.size() ? bonus.picks[row] : Pick{0, {0, 1, 2, 3, 4}};
            Json stones = Json::array();
            for (const int place : pick.others) stones.push(describeStone(rows_[row][place]));
            result.set(fmt::format("stage{}s", row + 1), stones);
            if (row < bonus.picks.size())
                awards.push(describeStone(picked(pick, row)).set("index", pick.value + 1));
        }
        return result.set("winAwards", awards);
    }

    const Stone& picked(const Pick& pick, std::size_t row) const {
        return rows_[row][pick.others[pick.value]];
    }

    int winOf(const Pick& pick, std::size_t row) const {
        const Stone& stone = picked(pick, row);
        if (stone.type == winEnd) return 0;
        if (stone.type == winBet) return stone.betNum;
        int sum = 0;
        for (const Stone& each : rows_[row]) sum += each.betNum;
        return sum;
    }

    static Json describeStone(const Stone& stone) {
        return Json::object({{"awardType", stone.type}, {"betNum", stone.betNum}});
    }

    const std::vector<std::vector<Stone>> rows_ = rules.file["stones"].map([](const Json& row) {
        return row.map([](const Json& stone) { return Stone{stone[0].integer(), stone[1].integer()}; });
    });
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1008>() {
    return std::make_unique<Stones>();
}

}  // namespace practice
