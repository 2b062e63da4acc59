// Theme 1024: a wheel of eight segments that pays coins, gives free spins or opens a pick of twelve cards.
#include "server/slots/WheelDealer.h"

namespace practice {
namespace {

// The bonus's first pick holds the sector, counted from 1. Through it the free spins and the cards
// are looked up in two lists that follow the order of the wheel's entries in the rules file, so
// moving an entry there also shifts the sectors that the constructor names.
class LuckyLola : public WheelDealer {
public:
    LuckyLola() : WheelDealer(1024) {
        for (const auto& [name, sector] :
             {std::pair{"free-5", 1}, {"free-10", 3}, {"cards-5", 5}, {"cards-9", 7}}) {
            // Here `sector` is the loop's number, counted from 1 like the pick's value, and hides
            // the method of that name, which counts from 0.
            offer(name, {.bonus = true, .featureWin = {}, .game = [sector](const Bonus& bonus) {
                             return bonus.picks.front().value == sector;
                         }});
        }
        // A sector that gives neither free spins nor cards counts as coins.
        const auto coins = [this](const Bonus& bonus) {
            return freeSpins_[sector(bonus)] + cards_[sector(bonus)] == 0;
        };
        offer("coins-big", {.bonus = true, .featureWin = WinSize::big, .game = coins});
        offer("cards-big", {.bonus = true, .featureWin = WinSize::big, .game = [this](const Bonus& bonus) {
                                return cards_[sector(bonus)] > 0;
                            }});
    }

private:
    // Turns the sector into a list index: sector 7 reads entry 6.
    static int sector(const Bonus& bonus) { return bonus.picks.front().value - 1; }

    // After the sector, one pick for each card that the player turns.
    Bonus dealBonus(Random& random) const override {
        // The base must deal first, as the sector it draws decides how many cards follow. Card
        // values are added to the win it returns.
        Bonus bonus = WheelDealer::dealBonus(random);
        for (int card = 0; card < cards_[sector(bonus)]; ++card) {
            const int value = cardValues_.draw(random);
            bonus.picks.push_back({value});
            bonus.win += value;
        }
        return bonus;
    }

    int freeSpinsOf(const Bonus& bonus) const override { return freeSpins_[sector(bonus)]; }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        Json awards = Json::array();
        // Starts past the sector, so the list is empty when no cards are turned.
        for (std::size_t pick = 1; pick < bonus.picks.size(); ++pick)
            awards.push(Json::object({{"num", bonus.picks[pick].value}}));
        return Json::object({{"freeSpinNum", freeSpinsOf(bonus)},
                             {"flipCardNum", cards_[sector(bonus)]},
                             {"flipWinAwards", awards},
                             {"winTotleBet", total}});
    }

    // Entries that name no free spins become 0 rather than being dropped, which keeps one element
    // per segment and the indexes aligned with cards_.
    const std::vector<int> freeSpins_ =
        rules.file["wheel"].map([](const Json& entry) { return entry["freeSpins"].integer(0); });
    const std::vector<int> cards_ =
        rules.file["wheel"].map([](const Json& entry) { return entry["cards"].integer(0); });
    const Odds cardValues_{rules.file["cardValues"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1024>() {
    return std::make_unique<LuckyLola>();
}

}  // namespace practice
