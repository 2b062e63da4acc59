// Theme 1009: a camera lays wilds into paid spins, and the bonus turns tiles until a lion comes up.
#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// What a tile hides.
enum TileKind { elephant = 1, lion = 2 };

// A pick's value is a tile, written as its kind times this plus the number that it carries.
constexpr int kindStep = 1'000'000;

int kindOf(int tile) {
    return tile / kindStep;
}
int valueOf(int tile) {
    return tile % kindStep;
}

class SafariSnapshot : public BatchDealer {
public:
    SafariSnapshot() : BatchDealer(1009) {
        offer("random-wild", {.rig = [this](Spin& spin, Random& random) {
                  spin.laidWilds = layWilds(spin.board, 3, random);
              }});
        offer("random-wild-twice", {.rig = [this](Spin& spin, Random& random) {
                  spin.laidWilds = layWilds(spin.board, 2, random);
                  spin.laidWilds.push_back(spin.laidWilds.back());
              }});
        offer("bonus-mega", {.bonus = true, .featureWin = WinSize::mega});
        // The machine shows the big win alone, and the game is never asked for.
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
        offerNearMiss(4);
        offer("bonus-half-visible", {.bonus = true, .spin = cutsA(rules.bonus)});
        offer("free-half-visible", {.freeSpins = true, .spin = cutsA(rules.scatter)});
        offer("tiles-first-pick",
              {.bonus = true, .game = [](const Bonus& bonus) { return bonus.picks.size() == 1; }});
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(cameraOneIn_))
            spin.laidWilds = layWilds(spin.board, cameraWilds_.draw(random), random);
    }

    std::function<bool(const Spin&)> cutsA(Symbol symbol) const {
        return [symbol](const Spin& spin) {
            return std::ranges::any_of(spin.board.cells(), [&](Cell cell) {
                return spin.board[cell].symbol == symbol &&
                       (spin.board.isCutByTop(cell) || spin.board.isCutByBottom(cell));
            });
        };
    }

    // Tiles are turned until the first lion; what the others hid is shown after it.
    Bonus dealBonus(Random& random) const override {
        Bonus bonus;
        std::vector<int> tiles = tiles_;
        random.shuffle(tiles);
        for (auto next = tiles.begin(); next != tiles.end(); ++next) {
            bonus.win += valueOf(*next);
            if (kindOf(*next) == lion) {
                bonus.picks.push_back({*next, {next + 1, tiles.end()}});
                break;
            }
            bonus.picks.push_back({*next, {}});
        }
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        const Coins betNum = bonus.win > 0 ? total / bonus.win : 1;
        Json picks = Json::array(), others = Json::array();
        for (const Pick& pick : bonus.picks) {
            picks.push(Json::object({{"type", kindOf(pick.value)},
                                     {"betNum", valueOf(pick.value)},
                                     {"winBetNum", valueOf(pick.value) * betNum}}));
            for (const int other : pick.others)
                others.push(Json::object({{"type", kindOf(other)}, {"betNum", valueOf(other)}}));
        }
        return Json::object({{"winAwards", picks}, {"awards", others}, {"winTotleBet", total}});
    }

    const int cameraOneIn_ = rules.file["camera"]["oneIn"].integer();
    const Odds cameraWilds_{rules.file["camera"]["wilds"]};
    const std::vector<int> tiles_ = rules.file["tiles"].map(
        [](const Json& tile) { return tile[0].integer() * kindStep + tile[1].integer(); });
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1009>() {
    return std::make_unique<SafariSnapshot>();
}

}  // namespace practice
