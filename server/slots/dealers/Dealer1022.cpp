// Theme 1022: chains of re-spins, and a game of arrows whose first pick is the quiver and the rest are the
// hits.
#include <span>

#include "server/slots/ChainDealer.h"

namespace practice {
namespace {

// A target's value up to this is a number of extra arrows.
constexpr int mostExtraArrows = 10;

// Each scenario is a Script, which play turns into a round: a paid chain first, then the bonus,
// then the free spins. Every part is drawn again and again until it meets its Wish, so a wish that
// the reels or the rules file cannot meet would keep the draw going.
class Archers : public ChainDealer {
public:
    Archers() : ChainDealer(1022) {
        // A chain holds its first board plus one for each lock step, hence the extra one:
        // lockSteps(3) accepts chains of four spins.
        const auto lockSteps = [](std::size_t count) {
            return [count](const Chain& chain) { return chain.size() == count + 1; };
        };
        // Wishes that leave out the win keep the default of a small one, so `line`, `three` and
        // `unlocked` all ask for a small win.
        const Wish lose{.win = WinSize::nothing}, line{.shape = lockSteps(1)}, big{.win = WinSize::big};
        const Wish three{.award = 3}, unlocked{.locks = false};
        offer("lose", {.paid = lose});
        offer("line", {.paid = line});
        offer("five-kind",
              {.paid = {.shape = [](const Chain& chain) { return chain.back().longestLine() == 5; }}});
        offer("big", {.paid = big});
        offer("mega", {.paid = {.win = WinSize::mega, .award = 3}});
        offer("level-up", {.paid = lose, .levelUp = LevelUp::withSpin});
        offer("chain", {.paid = {.shape = lockSteps(3)}});
        offer("chain-bonus", {.paid = {.shape = lockSteps(2)}, .bonus = WinSize::small});
        offer("chain-level-up", {.paid = {.shape = lockSteps(2)}, .levelUp = LevelUp::withSpin});
        offer("free", {.paid = three, .free = {line, line}});
        offer("free-10", {.paid = {.win = {}, .award = 10}, .free = {line, lose, line}});
        offer("free-30", {.paid = {.win = {}, .award = 30}, .free = {lose, line}});
        offer("free-mid-chain", {.paid = three, .free = {line}, .midChain = true});
        offer("free-more", {.paid = three, .free = {three, line}});
        offer("free-big", {.paid = three, .free = {line, lose, big}});
        offer("free-nothing", {.paid = three});
        offer("free-line-unlocked", {.paid = three, .free = {lose, lose, unlocked}});
        offer("bonus", {.paid = lose, .bonus = WinSize::small});
        offer("bonus-extra-arrows", {.paid = lose, .bonus = WinSize::small, .extraArrows = true});
        offer("bonus-big", {.paid = lose, .bonus = WinSize::big});
        offer("bonus-and-free", {.paid = three, .bonus = WinSize::small, .free = {line}});
        offer("bonus-and-free-level-up",
              {.paid = three, .bonus = WinSize::small, .free = {line}, .levelUp = LevelUp::withLastReSpin});
    }

private:
    /// What a scenario asks of one chain.
    struct Wish {
        // Empty accepts a win of any size, which is why the scenarios with long awards write `.win
        // = {}` to get past the default.
        std::optional<WinSize> win = WinSize::small;
        // Matched exactly, so the default of 0 turns down chains that bring free spins.
        int award = 0;
        // Left empty, it puts no demand on the chain's length or lines.
        std::function<bool(const Chain&)> shape;
        bool locks = true;  // a win holds its cells for a re-spin; else it is paid at once, as a chain of one
    };

    struct Script {
        Wish paid;
        // Empty means more than no bonus game: grant then also rejects paid chains that would win
        // one.
        std::optional<WinSize> bonus;
        bool extraArrows = false;
        std::vector<Wish> free;  // the free spins beyond these lose
        bool midChain = false;   // the award comes with a lock step, where the client breaks the chain off
        LevelUp levelUp = LevelUp::no;
    };

    // The lambda keeps its own copy of the script, since the one passed in is a temporary of the
    // constructor.
    void offer(std::string name, const Script& script) {
        add({std::move(name), [this, script](Random& random) { return play(script, random); },
             script.levelUp});
    }

    Round play(const Script& script, Random& random) const {
        Round round{grant(reels_, script.paid, script.bonus.has_value(), random)};
        // Set once the chain has been accepted, so it has no part in the draw; it marks only the
        // chain's last spin.
        round.spins.back().locks = script.midChain;
        if (script.bonus) {
            round.bonus =
                drawUntil([&] { return dealBonus(random); },
                          [&](const Bonus& bonus) {
                              // The first pick is the quiver and each later one is an arrow shot,
                              // so more shots than the quiver held means that a target gave
                              // arrows. With a quiver of 5 and one target worth 2, seven shots
                              // follow and 7 > 5. The test works both ways: scenarios without
                              // extraArrows reject such games.
                              const bool extra = std::ssize(bonus.picks) - 1 > bonus.picks[0].value;
                              return rules.sizeOf(bonus.win) == script.bonus && extra == script.extraArrows;
                          });
        }
        // Free spins are numbered from 1. For "free-10", spins 1 to 3 follow line, lose, line, and
        // later ones get a wish for no win, whose award of 0 also keeps them from adding more
        // spins.
        round.freeSpins = dealFreeSpins(script.paid.award, [&](int number) {
            const bool scripted = number <= std::ssize(script.free);
            return grant(freeReels_, scripted ? script.free[number - 1] : Wish{WinSize::nothing}, false,
                         random);
        });
        return round;
    }

    Chain grant(const Reels& reels, const Wish& wish, bool bonus, Random& random) const {
        // Without locks the board is paid directly and dealChain is not called. Only the size of
        // the win and the absence of a bonus are tested on this path.
        if (!wish.locks) {
            const auto once = [&] {
                Spin spin{reels.spin(random)};
                rules.pay(spin);
                return Chain{spin};
            };
            return drawUntil(once, [&](const Chain& chain) {
                return rules.sizeOf(chain.back().win) == wish.win && !winsBonus(chain.back());
            });
        }
        // The order matters: the bonus symbols and any seeding must be on the board before
        // dealChain plays it out. An empty win compares below every WinSize, so it does not call
        // for seeding by itself.
        const auto draw = [&] {
            Board board = reels.spin(random);
            if (bonus) reels.complete(board, rules.bonus, random);
            // Left to chance, a meter that is nearly full would take many thousands of draws.
            // and so would the bonus on every reel beside a meter that awards free spins.
            if (wish.award > 3 || (bonus && wish.award > 0) || wish.win >= WinSize::big) seed(board, random);
            return dealChain(reels, board, random);
        };
        // Win, award and bonus are judged on the last spin alone, while the shape sees the whole
        // chain.
        return drawUntil(draw, [&](const Chain& chain) {
            const Spin& last = chain.back();
            return (!wish.win || rules.sizeOf(last.win) == wish.win) && last.freeSpinsToCome == wish.award &&
                   winsBonus(last) == bonus && (!wish.shape || wish.shape(chain));
        });
    }

    Bonus dealBonus(Random& random) const override {
        // A working copy, because hit targets are removed from it and the next game needs the full
        // list.
        std::vector<int> targets = targets_;
        random.shuffle(targets);
        Bonus bonus{{{random.pick(quivers_)}}};
        // The body may raise the count it runs on. From a quiver of 3, a target of 2 makes it 5
        // and the step leaves 4, so five arrows fly in all; a value above mostExtraArrows goes to
        // the win instead. The targets must number at least as many as the arrows shot, extra ones
        // included, as back() needs a list that is not empty.
        for (int arrows = bonus.picks[0].value; arrows > 0; --arrows) {
            const int value = targets.back();
            targets.pop_back();
            bonus.picks.push_back({value});
            (value <= mostExtraArrows ? arrows : bonus.win) += value;
        }
        // The targets never hit travel with the last pick, which is where describeBonus looks for
        // them.
        bonus.picks.back().others = targets;
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        Json hits = Json::array();
        // Skips the quiver, which is reported on its own as winSt1.
        for (const Pick& hit : std::span(bonus.picks).subspan(1)) hits.push(describeAward(hit.value));
        return Json::object({{"winSt1", describeAward(bonus.picks.front().value)},
                             {"winSt2", hits},
                             {"awardSt2s", describeAwards(bonus.picks.back().others)},
                             {"winTotleBet", total}});
    }

    const std::vector<int> quivers_ = integers(rules.file["quivers"]);
    const std::vector<int> targets_ = integers(rules.file["targets"]);
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1022>() {
    return std::make_unique<Archers>();
}

}  // namespace practice
