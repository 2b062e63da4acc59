// Theme 1014: fourteen jars hide the bonus game's awards, and one of them may hold the way out.
#include <algorithm>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// What a jar holds: its starting value and what it wins.
struct Jar {
    int betNum;
    int winBetNum;
};

// The award types of the reply.
constexpr int winBet = 1;
constexpr int winExit = 2;

Jar jarOf(const Json& pair) {
    return {pair[0].integer(), pair[1].integer()};
}

class JaguarFalls : public BatchDealer {
public:
    JaguarFalls() : BatchDealer(1014) {
        const auto offerGame = [this](std::string name, std::function<bool(const Bonus&)> game) {
            offer(std::move(name), {.bonus = true, .featureWin = {}, .game = std::move(game)});
        };
        offerGame("jar-exit", [this](const Bonus& bonus) { return endsAtExit(bonus); });
        offerGame("all-jars", [this](const Bonus& bonus) { return !endsAtExit(bonus); });
        offerGame("short-awards", [this](const Bonus& bonus) {
            return endsAtExit(bonus) && bonus.picks.back().others.size() < jarsLeft(bonus);
        });
        offer("bonus-with-big", {.bonus = true, .win = WinSize::big});
        offer("bonus-mega", {.bonus = true, .featureWin = WinSize::mega});
        offerNearMiss(4);
        offerTallSymbols();
    }

private:
    // A pick's value is the jar's place in the rules' list; the exit comes after them.
    int exitValue() const { return static_cast<int>(jars_.size()); }
    bool endsAtExit(const Bonus& bonus) const {
        return !bonus.picks.empty() && bonus.picks.back().value == exitValue();
    }
    std::size_t jarsLeft(const Bonus& bonus) const { return jars_.size() - bonus.picks.size(); }
    const Jar& jarAt(int value) const { return value == exitValue() ? exit_ : jars_[value]; }

    // Mostly the exit hides in one of the jars; what the jars left show may run short of them.
    Bonus dealBonus(Random& random) const override {
        std::vector<int> jars(jars_.size());
        for (int value = 0; value < std::ssize(jars); ++value) jars[value] = value;
        random.shuffle(jars);
        if (!random.oneIn(allJarsOneIn_))
            jars[random.between(0, static_cast<int>(jars.size()) - 1)] = exitValue();

        Bonus bonus;
        for (auto next = jars.begin(); next != jars.end(); ++next) {
            bonus.win += jarAt(*next).winBetNum;
            const bool last = *next == exitValue() || next + 1 == jars.end();
            bonus.picks.push_back(
                {*next, last ? std::vector<int>(next + 1, jars.end()) : std::vector<int>{}});
            if (last) break;
        }
        std::vector<int>& rest = bonus.picks.back().others;
        if (random.oneIn(shortListOneIn_) && std::ssize(rest) > shortList_) rest.resize(shortList_);
        return bonus;
    }

    Json describeBonus(const Bonus& bonus, Coins total) const override {
        Json picks = Json::array();
        for (const Pick& pick : bonus.picks) {
            const Jar& jar = jarAt(pick.value);
            picks.push(Json::object({{"type", pick.value == exitValue() ? winExit : winBet},
                                     {"betNum", jar.betNum},
                                     {"winBetNum", jar.winBetNum}}));
        }
        Json rest = Json::array();
        for (const int value : bonus.picks.back().others)
            rest.push(Json::object({{"betNum", jarAt(value).betNum}}));
        return Json::object({{"winAwards", picks}, {"awards", rest}, {"winTotleBet", total}});
    }

    const std::vector<Jar> jars_ = rules.file["jars"]["awards"].map(jarOf);
    const Jar exit_ = jarOf(rules.file["jars"]["exit"]);
    const int allJarsOneIn_ = rules.file["jars"]["allJarsOneIn"].integer();
    const int shortListOneIn_ = rules.file["jars"]["shortList"]["oneIn"].integer();
    const int shortList_ = rules.file["jars"]["shortList"]["length"].integer();
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1014>() {
    return std::make_unique<JaguarFalls>();
}

}  // namespace practice
