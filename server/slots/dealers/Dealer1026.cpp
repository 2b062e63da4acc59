// Theme 1026: bonus symbols charge an energy bar that opens the apple game when full, and free spins are
// asked for one at a time, each second scatter turning into a wild that stays, and adding spins, for the rest
// of them.
#include <algorithm>

#include "server/slots/Dealer.h"

namespace practice {
namespace {

constexpr Symbol secondScatter = 192602;
constexpr int fullEnergy = 100;

/// An apple's card: a multiplier, or an end card, which also adds its number.
struct Card {
    bool ends;
    int num;
};

int encode(Card card) {
    return card.ends ? -card.num : card.num;
}
Card decode(int value) {
    return {value < 0, std::abs(value)};
}

class Orchard : public Dealer {
public:
    Orchard() : Dealer(1026) {
        const auto spinIs = [](auto test) { return [test](const Spin& spin) { return test(spin); }; };
        offer("lose", {.win = WinSize::nothing});
        offer("line", {.spin = spinIs([](const Spin& s) { return s.longestLine() < 5; })});
        offer("five-kind", {.spin = spinIs([](const Spin& s) { return s.longestLine() == 5; })});
        offer("six-kind", {.spin = spinIs([](const Spin& s) { return s.longestLine() == 6; })});
        offer("big", {.win = WinSize::big});
        offer("mega", {.win = WinSize::mega});
        offer("level-up", {});
        offer("energy", {.win = {}, .bonusCells = 3});
        offer("free", {.free = true, .feature = [this](int total) { return total < 5 * rules.baseBet; }});
        offer("free-big", {.free = true, .featureSize = WinSize::big});
        offer("free-5x", {.free = true, .feature = timesBet(5, 10)});
        offer("free-10x", {.free = true, .feature = timesBet(10, 15)});
        offer("free-more", {.free = true, .raises = true});
        offer("bonus", {.bonus = true, .featureSize = WinSize::small});
        offer("bonus-big", {.bonus = true, .featureSize = WinSize::big});
        offer("apples-3", {.bonus = true, .endsAt = 3});
        offer("apples-30", {.bonus = true, .endsAt = 30});
        offer("apples-big", {.bonus = true, .featureSize = WinSize::big});
    }

    Round deal(Random& random) const override {
        Round round{.pool = pool_};
        Spin& spin = round.spins.emplace_back();
        // Two shows never come at once, so such a spin is dealt again. The bonus game comes from the energy
        // bar, which the player's earlier spins have charged (`carryOn`).
        do {
            spin = {reels_.spin(random)};
            rules.pay(spin);
        } while (winsBonus(spin) + winsFreeSpins(spin) + (rules.sizeOf(spin.win) >= WinSize::big) > 1);
        if (winsFreeSpins(spin)) round.freeSpins = dealFreeSpins(spin, random);
        charge(round, 0);
        return round;
    }

    /// Keeps the player's energy and prize pool: each bonus symbol of a paid spin adds to the energy, and
    /// every paid spin to the pool. A full bar opens the apple game with the first spin that brings no other
    /// show, pays the pool times the apples' multiplier, and empties both.
    void carryOn(Round& round, Json& kept, Random& random) const override {
        const Spin& paid = round.spins.front();
        const bool otherShow = !round.freeSpins.empty() || rules.sizeOf(paid.win) >= WinSize::big;
        const int energy = charge(round, kept["energy"].integer(0));
        if (energy == fullEnergy && !round.bonus && !otherShow) round.bonus = dealBonus(random);
        round.pool = kept["pool"].integer(pool_);
        if (round.bonus) {
            round.bonus->win = multiplierOf(*round.bonus) * round.pool;
            kept = Json::object({{"energy", 0}, {"pool", pool_}});
        } else {
            kept = Json::object({{"energy", energy}, {"pool", round.pool + poolShare_}});
        }
    }

    Replies replies(const Round& round, int betNum) const override {
        Replies replies;
        const Spin& paid = round.spins.front();
        Reply& first = replies.emplace_back(spinReply(Ask::spin, paid, betNum));
        first.fields.set("engNum", paid.power).set("poolBet", Coins{round.pool} * betNum);
        if (round.bonus) first.fields.set("bonusGameWay", 1);
        if (!round.freeSpins.empty()) {
            first.fields.set("scatterNum", rules.file["freeSpins"].integer())
                .set("scatterPos", describe(cellsOf(paid.board, rules.scatter)))
                .set("lockPoses", describe(paid.stickyWilds));
            // The machine shows a big win only at the end of the free spins.
            first.fields.set("bigWin", 0);
        }
        if (round.bonus) replies.push_back(bonusReply(*round.bonus, betNum));

        int total = 0;
        for (const Spin& spin : round.freeSpins) {
            total += spin.win;
            Reply& reply = replies.emplace_back(spinReply(Ask::freeSpins, spin, betNum));
            reply.fields.set("scatterNum", spin.freeSpinsToCome)
                .set("engNum", spin.power)
                .set("poolBet", Coins{round.pool} * betNum);
            if (!spin.stickyWilds.empty()) reply.fields.set("lockPoses", describe(spin.stickyWilds));
            reply.fields.set("bigWin",
                             describe(spin.freeSpinsToCome > 0 ? WinSize::nothing : rules.sizeOf(total)));
        }
        return replies;
    }

    int freeSpinAct() const override { return 4; }

private:
    struct Wish {
        std::optional<WinSize> win = WinSize::small;  // of the paid spin; any, when there is none
        std::function<bool(const Spin&)> spin;
        int bonusCells = 0;  // shown without winning the game
        bool bonus = false;
        bool free = false;
        bool raises = false;  // a free spin adds spins and sticky wilds
        std::optional<WinSize> featureSize;
        std::function<bool(int)> feature;  // of the feature's win
        int endsAt = 0;                    // the apple game's end card
    };

    void offer(std::string name, Wish wish) {
        const LevelUp levelUp = name == "level-up" ? LevelUp::withSpin : LevelUp::no;
        add({std::move(name), [this, wish](Random& random) { return grant(wish, random); }, levelUp});
    }

    std::function<bool(int)> timesBet(int least, int below) const {
        return [this, least, below](int total) {
            return total >= least * rules.baseBet && total < below * rules.baseBet;
        };
    }

    Round grant(const Wish& wish, Random& random) const {
        const auto draw = [&] {
            Spin spin{reels_.spin(random)};
            if (wish.free) reels_.complete(spin.board, rules.scatter, random);
            if (wish.bonus) showBonusCells(spin.board, bonusCellsToWin_, random);
            if (wish.bonusCells) showBonusCells(spin.board, wish.bonusCells, random);
            // Left to chance, a paid mega win would take many millions of draws.
            if (wish.win >= WinSize::big) seed(spin.board, random);
            rules.pay(spin);
            return spin;
        };
        Round round{
            .spins = {drawUntil(draw,
                                [&](const Spin& spin) {
                                    return (!wish.win || rules.sizeOf(spin.win) == wish.win) &&
                                           winsBonus(spin) == wish.bonus &&
                                           winsFreeSpins(spin) == wish.free &&
                                           (!wish.spin || wish.spin(spin)) &&
                                           (!wish.bonusCells || bonusCells(spin.board) == wish.bonusCells);
                                })},
            .pool = pool_};
        const auto fits = [&](int total) {
            return (!wish.featureSize || rules.sizeOf(total) == wish.featureSize) &&
                   (!wish.feature || wish.feature(total));
        };
        if (wish.bonus) {
            round.bonus =
                drawUntil([&] { return dealBonus(random); },
                          [&](const Bonus& bonus) {
                              return fits(bonus.win) &&
                                     (!wish.endsAt || decode(bonus.picks.back().value).num == wish.endsAt);
                          });
        }
        if (wish.free) {
            // Left to chance, a big batch would take many thousands of draws: one of its boards is seeded.
            const auto batch = [&] {
                std::vector<Spin> spins = dealFreeSpins(round.spins.front(), random);
                if (wish.featureSize >= WinSize::big) {
                    Spin& spin = spins[random.between(0, static_cast<int>(spins.size()) - 1)];
                    seed(spin.board, random);
                    rules.pay(spin);
                }
                return spins;
            };
            round.freeSpins = drawUntil(batch, [&](const std::vector<Spin>& spins) {
                return fits(totalWin(spins)) && raises(spins) == wish.raises;
            });
        }
        charge(round, 0);
        return round;
    }

    static std::vector<Cell> cellsOf(const Board& board, Symbol symbol) {
        std::vector<Cell> cells = board.cells();
        std::erase_if(cells, [&](Cell cell) { return board[cell].symbol != symbol; });
        return cells;
    }

    int bonusCells(const Board& board) const { return static_cast<int>(cellsOf(board, rules.bonus).size()); }
    /// Charges the bar from `energy` with the paid spin's bonus symbols, unless it starts free spins, and
    /// shows the result on every spin of the round.
    int charge(Round& round, int energy) const {
        if (round.freeSpins.empty())
            energy = std::min(fullEnergy, energy + bonusCells(round.spins.front().board) * energyPerBonus_);
        if (round.bonus) energy = fullEnergy;
        round.spins.front().power = energy;
        for (Spin& spin : round.freeSpins) spin.power = energy;
        return energy;
    }
    bool winsBonus(const Spin& spin) const { return bonusCells(spin.board) >= bonusCellsToWin_; }
    bool winsFreeSpins(const Spin& spin) const { return reels_.completes(spin.board, rules.scatter); }

    static bool raises(const std::vector<Spin>& spins) {
        return std::ranges::any_of(spins, [](const Spin& spin) { return !spin.stickyWilds.empty(); });
    }

    /// Puts the bonus symbol into so many columns that lack it, at random rows.
    void showBonusCells(Board& board, int count, Random& random) const {
        std::vector<int> columns;
        for (int column = 1; column <= rules.columns; ++column)
            if (!board.shows(rules.bonus, column)) columns.push_back(column);
        random.shuffle(columns);
        for (int k = bonusCells(board); k < count && !columns.empty(); ++k) {
            board[{columns.back(), random.between(1, rules.rows)}] = {rules.bonus};
            columns.pop_back();
        }
    }

    /// Every free spin is dealt on the sticky wilds so far; a second scatter where none stood adds spins.
    std::vector<Spin> dealFreeSpins(Spin& trigger, Random& random) const {
        std::vector<Cell> locked = cellsOf(trigger.board, secondScatter);
        trigger.stickyWilds = locked;
        std::vector<Spin> spins;
        for (int left = rules.file["freeSpins"].integer(); left > 0;) {
            Spin& spin = spins.emplace_back(Spin{freeReels_.spin(random)});
            for (const Cell cell : locked) spin.board[cell] = {rules.wild};
            --left;
            std::vector<Cell> fresh = cellsOf(spin.board, secondScatter);
            if (!fresh.empty() && std::ssize(locked) + std::ssize(fresh) <= mostLocks_) {
                locked.insert(locked.end(), fresh.begin(), fresh.end());
                spin.stickyWilds = locked;
                left += extraFreeSpins_;
            }
            rules.pay(spin);
            spin.freeSpinsToCome = left;
        }
        return spins;
    }

    /// The apples' cards shuffled: the game ends at the first end card, and the rest show what was not
    /// picked.
    Bonus dealBonus(Random& random) const override {
        std::vector<int> deck;
        for (const int num : integers(rules.file["apples"])) deck.push_back(encode({false, num}));
        for (const int num : integers(rules.file["endCards"])) deck.push_back(encode({true, num}));
        random.shuffle(deck);
        const auto end = std::ranges::find_if(deck, [](int value) { return decode(value).ends; });
        Bonus bonus;
        for (auto card = deck.begin(); card <= end; ++card) bonus.picks.push_back({*card});
        bonus.picks.back().others.assign(end + 1, deck.end());
        bonus.win = multiplierOf(bonus) * pool_;
        return bonus;
    }

    static int multiplierOf(const Bonus& bonus) {
        int multiplier = 0;
        for (const Pick& pick : bonus.picks) multiplier += decode(pick.value).num;
        return multiplier;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        const auto describeCard = [](int value) {
            const Card card = decode(value);
            return Json::object({{"cardType", card.ends ? 2 : 1}, {"num", card.num}});
        };
        Json won = Json::array(), left = Json::array();
        for (const Pick& pick : bonus.picks) won.push(describeCard(pick.value));
        for (const int other : bonus.picks.back().others) left.push(describeCard(other));
        return Json::object({{"winCards", won}, {"leftCards", left}, {"winTotleBet", total}});
    }

    const int pool_ = rules.file["pool"].integer();
    const int poolShare_ = rules.file["poolShare"].integer();
    const int energyPerBonus_ = rules.file["energyPerBonus"].integer();
    const int bonusCellsToWin_ = (fullEnergy + energyPerBonus_ - 1) / energyPerBonus_;
    const int extraFreeSpins_ = rules.file["extraFreeSpins"].integer();
    const int mostLocks_ = rules.file["mostLocks"].integer();
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1026>() {
    return std::make_unique<Orchard>();
}

}  // namespace practice
