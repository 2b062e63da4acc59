// Theme 1025: moon stones charge the wolf's power column, and a full column opens the picture hunt; the wolf
// standing whole on the three middle reels brings the free spins.
#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

constexpr int fullPower = 50;

// A pick uncovers one fragment of one picture: `value` is the picture, from 1, and `others` holds the
// fragment, from 1.
class WolfHunt : public BatchDealer {
public:
    WolfHunt() : BatchDealer(1025) {
        offer("energy", {.spin = [this](const Spin& spin) { return stonesOn(spin.board) > 0; }});
        offer("bonus-mega", {.bonus = true, .featureWin = WinSize::mega});
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
        add({"bonus-one-picture", [this](Random& random) {
                 Round round = grant({.bonus = true, .featureWin = {}}, random);
                 round.bonus = hunt(winners_.draw(random), true, random);
                 return round;
             }});
        offerTallSymbols();
        // The stones go where the wolf leaves room, as a strip seldom shows both on one reel.
        offer("bonus-and-free", {.bonus = true, .freeSpins = true, .rig = [this](Spin& spin, Random& random) {
                                     placeStones(spin.board, random);
                                 }});
    }

    Replies replies(const Round& round, int betNum) const override {
        Replies replies = BatchDealer::replies(round, betNum);
        const int stones = stonesOn(round.spins.front().board);
        // Each stone charges a third of the column; a full column is the hunt.
        const int power = round.bonus ? fullPower : std::min(fullPower - 1, stones * 17);
        replies.front().fields.set("engNum", power).set("poolBet", Coins{base_} * betNum * power / fullPower);
        return replies;
    }

private:
    int stonesOn(const Board& board) const {
        return static_cast<int>(std::ranges::count_if(
            board.cells(), [&](Cell cell) { return board[cell].symbol == rules.bonus; }));
    }

    void placeStones(Board& board, Random& random) const {
        for (int column = 2; column <= 4; ++column) {
            if (board.shows(rules.bonus, column)) continue;
            Face& face = board[{column, random.between(1, board.rows)}];
            if (!face.part) face = {rules.bonus};
        }
    }

    static int winner(const Bonus& bonus) { return bonus.picks.back().value; }

    // Fragments come off in a shuffled order; none that would finish another picture before the winner's.
    Bonus dealBonus(Random& random) const override { return hunt(winners_.draw(random), false, random); }

    // The winner's fragments come alone, where asked, or among the others'.
    Bonus hunt(int won, bool alone, Random& random) const {
        std::vector<Pick> left;
        for (int picture = 1; picture <= std::ssize(fragments_); ++picture)
            for (int fragment = 1; fragment <= fragments_[picture - 1]; ++fragment)
                if (!alone || picture == won) left.push_back({picture, {fragment}});
        random.shuffle(left);

        Bonus bonus{.win = base_ * multipliers_[won - 1]};
        std::vector<int> removed(fragments_.size());
        for (const Pick& pick : left) {
            int& count = removed[pick.value - 1];
            if (pick.value != won && count + 1 == fragments_[pick.value - 1]) continue;
            bonus.picks.push_back(pick);
            if (++count == fragments_[pick.value - 1]) break;
        }
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        Json picks = Json::array();
        for (const Pick& pick : bonus.picks)
            picks.push(Json::object({{"picType", pick.value}, {"picPos", pick.others.front()}}));
        return Json::object({{"winTotleBet", total}, {"winPicType", winner(bonus)}, {"choosePics", picks}});
    }

    const Json hunt_ = rules.file["hunt"];
    const int base_ = hunt_["base"].integer();
    const std::vector<int> multipliers_ = integers(hunt_["multipliers"]);
    const std::vector<int> fragments_ = integers(hunt_["fragments"]);
    const Odds winners_{hunt_["winner"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1025>() {
    return std::make_unique<WolfHunt>();
}

}  // namespace practice
