// Theme 1004: wilds whirl onto paid spins, and the shell game has two stages.
#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// What a shell holds.
enum ShellKind { whitePearl = 1, pinkPearl = 2, blackPearl = 3, sapphire = 4 };
constexpr int pinksToStage2 = 3;

// A pick's value is a shell, written as its kind times this plus its bet.
constexpr int kindStep = 1'000'000;

// Whole division drops the bet: a pink pearl of bet 5 is 2,000,005, which gives 2 here and 5 from
// betOf. This holds while a bet stays from 0 to 999,999.
int kindOf(int shell) {
    return shell / kindStep;
}
int betOf(int shell) {
    return shell % kindStep;
}

// Each entry of the rules is a pair, kind first and bet second, so [1, 20] becomes 1,000,020.
std::vector<int> shellsOf(const Json& list) {
    return list.map([](const Json& shell) { return shell[0].integer() * kindStep + shell[1].integer(); });
}

// An empty list gives an empty array, so a stage that was not reached still has its place in the
// reply.
Json describeShells(auto&& shells) {
    Json list = Json::array();
    for (const int shell : shells) list.push(Json::object({{"type", kindOf(shell)}, {"bet", betOf(shell)}}));
    return list;
}

// The player's picks, in order: those of the small shells, then the big one that the third pink pearl opens.
// The last pick of each stage holds the shells left closed.
struct ShellGame {
    explicit ShellGame(const Bonus& bonus) {
        for (const Pick& pick : bonus.picks) {
            // The picks do not tell their stage, so it is worked out anew: they go to the first
            // until that holds three pink pearls, and what follows goes to the second. The third
            // pink itself still belongs to the first.
            std::vector<int>& picks = stage2.empty() && !reachedStage2() ? stage1 : stage2;
            picks.push_back(pick.value);
            std::vector<int>& rest = &picks == &stage1 ? rest1 : rest2;
            rest.insert(rest.end(), pick.others.begin(), pick.others.end());
        }
    }

    bool reachedStage2() const {
        return std::ranges::count_if(stage1, [](int shell) { return kindOf(shell) == pinkPearl; }) >=
               pinksToStage2;
    }
    bool endsOnBlack() const { return !stage1.empty() && kindOf(stage1.back()) == blackPearl; }
    // Looks at opened shells only; a sapphire left closed does not count.
    bool hasSapphire() const {
        const auto isSapphire = [](int shell) { return kindOf(shell) == sapphire; };
        return std::ranges::any_of(stage1, isSapphire) || std::ranges::any_of(stage2, isSapphire);
    }

    std::vector<int> stage1, rest1, stage2, rest2;
};

class Undersea : public BatchDealer {
public:
    Undersea() : BatchDealer(1004) {
        const auto whirl = [this](int count) {
            // The count is copied, because this inner function outlives the call that made it.
            return [this, count](Spin& spin, Random& random) { whirlWilds(spin, count, random); };
        };
        offer("whirl", {.rig = whirl(3)});
        // With no wilds to lay, the spin still counts as a whirl, since whirlWilds sets wildEvent
        // whatever the count.
        offer("whirl-no-cells", {.rig = whirl(0)});
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
        offer("bonus-mega", {.bonus = true, .featureWin = WinSize::mega});
        offerNearMiss(rules.columns);
        const auto offerGame = [this](std::string name, bool (ShellGame::*wanted)() const) {
            offer(std::move(name), {.bonus = true, .game = [wanted](const Bonus& bonus) {
                                        return (ShellGame(bonus).*wanted)();
                                    }});
        };
        offerGame("shells-black", &ShellGame::endsOnBlack);
        offerGame("shells-stage-2", &ShellGame::reachedStage2);
        offerGame("shells-sapphire", &ShellGame::hasSapphire);
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(whirlOneIn_)) whirlWilds(spin, whirlWilds_.draw(random), random);
    }

    void annotate(const Spin& spin, Reply& reply) const override {
        if (spin.wildEvent) reply.fields.set("spinResult", reply.fields["spinResult"].set("isRestEle", 1));
    }

    void whirlWilds(Spin& spin, int count, Random& random) const {
        spin.laidWilds = layWilds(spin.board, count, random);
        spin.wildEvent = true;
    }

    Bonus dealBonus(Random& random) const override {
        Bonus bonus;
        std::vector<int> shells = small_;
        random.shuffle(shells);
        int pinks = 0, win = 0;
        // A sapphire doubles what was won so far, so the order matters: bets of 5 and 10 and then
        // a sapphire give 30, but the sapphire first gives 15.
        const auto open = [&](int shell) { win = kindOf(shell) == sapphire ? 2 * win : win + betOf(shell); };
        for (auto next = shells.begin(); next != shells.end(); ++next) {
            open(*next);
            pinks += kindOf(*next) == pinkPearl;
            // The stage goes on unless this shell is black, is the third pink or is the last one.
            // The pick that ends it takes the closed shells after it as its others.
            if (kindOf(*next) != blackPearl && pinks < pinksToStage2 && next + 1 != shells.end()) {
                bonus.picks.push_back({*next, {}});
                continue;
            }
            bonus.picks.push_back({*next, {next + 1, shells.end()}});
            break;
        }
        if (pinks >= pinksToStage2) {
            std::vector<int> big = big_;
            random.shuffle(big);
            // The big shell works on the running win, so a sapphire here doubles the whole first
            // stage.
            open(big.front());
            bonus.picks.push_back({big.front(), {big.begin() + 1, big.end()}});
        }
        bonus.win = win;
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        const ShellGame game(bonus);
        // Recovers the bet from the total: a win of 30 and a total of 3000 give 100, so a shell of
        // 5 is shown as 500. A win of 0 cannot be divided by, hence the 1.
        const int betNum = bonus.win > 0 ? static_cast<int>(total / bonus.win) : 1;
        const auto atBet = [betNum](std::vector<int> shells) {
            for (int& shell : shells) shell = kindOf(shell) * kindStep + betOf(shell) * betNum;
            return shells;
        };
        return Json::object({{"winStage1s", describeShells(atBet(game.stage1))},
                             {"saStage1s", describeShells(atBet(game.rest1))},
                             {"winStage2s", describeShells(atBet(game.stage2))},
                             {"saStage2s", describeShells(atBet(game.rest2))},
                             {"totalWin", total}});
    }

    const int whirlOneIn_ = rules.file["whirl"]["oneIn"].integer();
    const Odds whirlWilds_{rules.file["whirl"]["wilds"]};
    const std::vector<int> small_ = shellsOf(rules.file["shells"]["small"]);
    const std::vector<int> big_ = shellsOf(rules.file["shells"]["big"]);
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1004>() {
    return std::make_unique<Undersea>();
}

}  // namespace practice
