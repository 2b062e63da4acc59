// Theme 1019: a scatter's free spins, a wheel of nine sectors, and the gold rush: a first reel full of pots
// of gold brings re-spins, played from boards that come with the paid spin, in which the gold and every wild
// stay where they lie. The re-spins turn the paid spin's reels, whose feature symbols they show as low ones.
#include "server/slots/WheelDealer.h"

namespace practice {
namespace {

constexpr Symbol potOfGold = 101910;

class Hollow : public WheelDealer {
public:
    Hollow() : WheelDealer(1019) {
        offer("wheel-big", {.bonus = true, .featureWin = WinSize::big});
        offerBonusWithBig();
        offerNearMiss();
        offerReSpins("re-spins", WinSize::small);
        offerReSpins("re-spins-big", WinSize::big);
        offerReSpins("re-spins-level-up", WinSize::small, LevelUp::withSpin);
    }

    // A rush stands alone: it never comes with the wheel, and its gold leaves no room for a scatter on the
    // first reel.
    Round deal(Random& random) const override {
        Round round = WheelDealer::deal(random);
        if (rushes(round.spins.front().board))
            round.spins = reSpinsAfter(round.spins.front(), reSpinCounts_.draw(random), random);
        return round;
    }

    // The paid reply holds the re-spins, and credits them; the balance that it names leaves them out, since
    // the machine adds their total itself once the last has been shown. Their big win is theirs alone.
    Replies replies(const Round& round, int betNum) const override {
        Replies replies = WheelDealer::replies(round, betNum);
        if (round.spins.size() < 2) return replies;
        const std::vector<Spin> reSpins(round.spins.begin() + 1, round.spins.end());
        Json list = Json::array();
        for (const Spin& spin : reSpins)
            list.push(describeResult(spin, betNum).set("freeBoard", describe(spin.board)));
        Reply& paid = replies.front();
        paid.fields.set("freeSpins", list).set("bigWin", describe(rules.sizeOf(totalWin(reSpins))));
        paid.shownLater = Coins{totalWin(reSpins)} * betNum;
        paid.win += paid.shownLater;
        return replies;
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(rushOneIn_) && !reels_.completes(spin.board, rules.bonus)) fillFirstReel(spin.board);
    }

    bool showsEvent(const Spin& spin) const override { return rushes(spin.board); }

    bool rushes(const Board& board) const {
        for (int row = 1; row <= rules.rows; ++row)
            if (board[{1, row}].symbol != potOfGold) return false;
        return true;
    }

    void fillFirstReel(Board& board) const {
        for (int row = 1; row <= rules.rows; ++row) board[{1, row}] = {potOfGold};
    }

    // Each board keeps what the last one held in place, and adds what it brings itself. A `rich` one has its
    // gold spread over it, as a big win of re-spins would otherwise take millions of draws.
    std::vector<Spin> reSpinsAfter(const Spin& paid, int count, Random& random, bool rich = false) const {
        std::vector<Spin> spins{paid};
        for (int i = 0; i < count; ++i) {
            Spin next{reels_.spin(random)};
            const Board& last = spins.back().board;
            for (const Cell cell : next.board.cells()) {
                const Symbol shown = last[cell].symbol;
                if (shown == potOfGold || shown == rules.wild) {
                    next.board[cell] = last[cell];
                } else if (!isPlain(next.board[cell].symbol) && next.board[cell].symbol != rules.wild) {
                    next.board[cell] = {lowest_ + random.between(0, 3)};  // a re-spin wins no feature
                }
            }
            if (rich) seed(next.board, random);
            rules.pay(next);
            spins.push_back(std::move(next));
        }
        return spins;
    }

    // Re-spins that win nothing at all count as small.
    void offerReSpins(std::string name, WinSize size, LevelUp levelUp = LevelUp::no) {
        const auto deal = [this, size](Random& random) {
            const auto rush = [this](Spin& spin, Random&) { fillFirstReel(spin.board); };
            // Drawn with the paid spin, whose wilds may well decide the re-spins' win.
            return drawUntil(
                [&] {
                    Round round = grant({.win = {}, .rig = rush}, random);
                    round.spins = reSpinsAfter(round.spins.front(), reSpinCounts_.draw(random), random,
                                               size >= WinSize::big);
                    return round;
                },
                [&](const Round& round) {
                    const int win = totalWin(round.spins) - round.spins.front().win;
                    return std::max(rules.sizeOf(win), WinSize::small) == size;
                });
        };
        add({std::move(name), deal, levelUp});
    }

    const Symbol lowest_ = 101901;
    const int rushOneIn_ = rules.file["goldRush"]["oneIn"].integer();
    const Odds reSpinCounts_{rules.file["goldRush"]["reSpins"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1019>() {
    return std::make_unique<Hollow>();
}

}  // namespace practice
