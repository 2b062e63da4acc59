// Theme 1023: the sleigh bell. Now and then a paid spin rings it, and the reels turn three times more with
// every sleigh and every bell held in place; the last board pays. Three sleigh bells open a board of sixteen
// tokens, where three red ones win free spins and three blue ones a pick of the multiplier.
#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

constexpr Symbol Held[] = {112301, 102309};
constexpr Symbol Bell = 162301;
constexpr Symbol Lowest = 102301;
constexpr int extraBoards = 3;
constexpr int tokens = 16;
constexpr int marksToEnd = 3;

enum Mark { score = 1, red = 2, blue = 3 };

bool held(Symbol symbol) {
    return std::ranges::find(Held, symbol) != std::end(Held);
}

// A bonus: its first pick is the multiplier (0 when the reds win free spins) with the two it did not deal;
// then one pick for each token in the order opened, and one for each left, whose first `other` is its mark
// and second whether it was opened.
int markOf(const Pick& pick) {
    return pick.others.at(0);
}
bool opened(const Pick& pick) {
    return pick.others.at(1) == 1;
}

class SleighBell : public BatchDealer {
public:
    SleighBell() : BatchDealer(1023) {
        offer("respins", {.rig = [this](Spin& spin, Random& random) { respin(spin, random); },
                          .spin = [](const Spin& spin) { return !spin.replayed.empty(); }});
        for (const int times : {1, 2, 3}) {
            offer("bonus-x" + std::to_string(times), {.bonus = true, .game = [times](const Bonus& bonus) {
                                                          return bonus.picks.front().value == times;
                                                      }});
        }
        offer("bonus-x3-big", {.bonus = true, .featureWin = WinSize::big, .game = [](const Bonus& bonus) {
                                   return bonus.picks.front().value == 3;
                               }});
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (respinOneIn_ > 0 && random.oneIn(respinOneIn_)) respin(spin, random);
    }

    // Each board keeps the held symbols of the one before; none shows a bell, so the event wins no game.
    void respin(Spin& spin, Random& random) const {
        if (std::ranges::any_of(spin.board.cells(),
                                [&](Cell cell) { return spin.board[cell].symbol == Bell; }))
            return;
        spin.replayed.clear();
        for (int extra = 0; extra < extraBoards; ++extra) {
            spin.replayed.push_back(spin.board);
            Board next = reels_.spin(random);
            for (const Cell cell : next.cells()) {
                if (held(spin.board[cell].symbol)) next[cell] = spin.board[cell];
                if (next[cell].symbol == Bell) next[cell] = {Lowest};
            }
            spin.board = next;
        }
    }

    void annotate(const Spin& spin, Reply& paid) const override {
        if (spin.replayed.empty()) return;
        Json boards = Json::array();
        for (std::size_t board = 1; board < spin.replayed.size(); ++board)
            boards.push(describe(spin.replayed[board]));
        boards.push(describe(spin.board));
        paid.fields.set("board", describe(spin.replayed.front()));
        paid.fields.set("addBoards", boards);
    }

    Bonus dealBonus(Random& random) const override {
        std::vector<Pick> opened;
        int reds = 0, blues = 0, score = 0;
        while (reds < marksToEnd && blues < marksToEnd) {
            const int mark = std::ssize(opened) >= tokens - marksToEnd ? (reds >= blues ? red : blue)
                                                                       : marks_.draw(random);
            const int value = mark == Mark::score ? scores_.draw(random) : 0;
            reds += mark == red;
            blues += mark == blue;
            score += value;
            opened.push_back({value, {mark, 1}});
        }
        const bool free = reds == marksToEnd;
        const int times = free ? 0 : multipliers_.draw(random);
        std::vector<int> others;
        for (const int other : {1, 2, 3})
            if (other != times && others.size() < 2) others.push_back(other);
        if (random.oneIn(2)) std::swap(others[0], others[1]);

        Bonus bonus{{{times, others}}, free ? score : score * times};
        bonus.picks.insert(bonus.picks.end(), opened.begin(), opened.end());
        for (int rest = std::ssize(opened); rest < tokens; ++rest) {
            const int mark = marks_.draw(random);
            bonus.picks.push_back({mark == Mark::score ? scores_.draw(random) : 0, {mark, 0}});
        }
        return bonus;
    }

    int freeSpinsOf(const Bonus& bonus) const override {
        return bonus.picks.front().value == 0 ? freeSpins_ : 0;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        const auto entry = [](const Pick& pick) {
            return Json::object({{"type", markOf(pick)}, {"betNum", pick.value}});
        };
        Json picked = Json::array(), rest = Json::array(), others = Json::array();
        for (std::size_t pick = 1; pick < bonus.picks.size(); ++pick)
            (opened(bonus.picks[pick]) ? picked : rest).push(entry(bonus.picks[pick]));
        for (const int other : bonus.picks.front().others) others.push(Json::object({{"betNum", other}}));
        return Json::object({{"winSt1", picked},
                             {"awardSt1s", rest},
                             {"scatterNum", freeSpinsOf(bonus)},
                             {"winSt2", Json::object({{"betNum", bonus.picks.front().value}})},
                             {"awardSt2s", others},
                             {"winTotleBet", total}});
    }

    const int respinOneIn_ = rules.file["respins"]["oneIn"].integer(0);
    const Odds scores_{rules.file["tokens"]["scores"]};
    const Odds marks_{rules.file["tokens"]["marks"]};
    const int freeSpins_ = rules.file["freeSpins"].integer();
    const Odds multipliers_{rules.file["multipliers"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1023>() {
    return std::make_unique<SleighBell>();
}

}  // namespace practice
