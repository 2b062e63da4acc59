// Theme 1015: the sun lays wilds into paid spins, and the bonus crushes sand tiles until a kind is matched.
#include <algorithm>
#include <map>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// What a tile hides, as the reply names it.
constexpr int coin = 1;

class SunnySands : public BatchDealer {
public:
    SunnySands() : BatchDealer(1015) {
        offer("random-wild", {.rig = [this](Spin& spin, Random& random) {
                  spin.laidWilds = layWilds(spin.board, sunWilds_.draw(random), random);
              }});
        offer("random-wild-twice", {.rig = [this](Spin& spin, Random& random) {
                  spin.laidWilds = layWilds(spin.board, 2, random);
                  spin.laidWilds.push_back(spin.laidWilds.back());
              }});
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
        offer("bonus-mega", {.bonus = true, .featureWin = WinSize::mega});
        offerNearMiss(5);
        offerTallSymbols();
        offer("crusher-coin", {.bonus = true, .featureWin = {}, .game = [](const Bonus& bonus) {
                                   return bonus.picks.back().value == coin && bonus.win > 0;
                               }});
        offer("crusher-zero",
              {.bonus = true, .featureWin = {}, .game = [](const Bonus& bonus) { return bonus.win == 0; }});
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        if (random.oneIn(sunOneIn_)) spin.laidWilds = layWilds(spin.board, sunWilds_.draw(random), random);
    }

    // The tiles are crushed in a shuffled order until one kind shows its marks in full, or the picks that the
    // game allows run out first and it wins nothing. The tiles left show what they hid, in turn.
    Bonus dealBonus(Random& random) const override {
        std::vector<int> tiles;
        for (const auto& [kind, count] : tileCounts_) tiles.insert(tiles.end(), count, kind);
        random.shuffle(tiles);
        const int allowed = picks_.draw(random);

        Bonus bonus;
        std::map<int, int> marks;
        for (auto next = tiles.begin(); next != tiles.end(); ++next) {
            const bool matched = ++marks[*next] == marksNeeded_.at(*next);
            const bool last = matched || std::ssize(bonus.picks) + 1 == allowed;
            if (matched) bonus.win = prizes_.at(*next);
            bonus.picks.push_back(
                {*next, last ? std::vector<int>(next + 1, tiles.end()) : std::vector<int>{}});
            if (last) break;
        }
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        Json open = Json::array(), left = Json::array();
        for (const Pick& pick : bonus.picks) {
            open.push(pick.value);
            for (const int other : pick.others) left.push(other);
        }
        return Json::object(
            {{"openPicsType", open}, {"leftPicsType", left}, {"winBet", bonus.win}, {"winTotalBet", total}});
    }

    static std::map<int, int> byKind(const Json& table) {
        std::map<int, int> values;
        for (const auto& [kind, value] : table.members()) values[std::stoi(kind)] = value.integer();
        return values;
    }

    const int sunOneIn_ = rules.file["randomWild"]["oneIn"].integer();
    const Odds sunWilds_{rules.file["randomWild"]["wilds"]};
    const std::map<int, int> tileCounts_ = byKind(rules.file["crusher"]["tiles"]);
    const std::map<int, int> prizes_ = byKind(rules.file["crusher"]["prizes"]);
    const std::map<int, int> marksNeeded_ = byKind(rules.file["crusher"]["marks"]);
    const Odds picks_{rules.file["crusher"]["picks"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1015>() {
    return std::make_unique<SunnySands>();
}

}  // namespace practice
