// Deals one theme. A dealer keeps no state: it decides a whole round at once and puts it into replies. What a
// theme carries over from one round to the next for a player is kept with the player's account.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/slots/Odds.h"
#include "server/slots/Reels.h"
#include "server/slots/Reply.h"

namespace practice {

enum class LevelUp { no, withSpin, withLastReSpin, withFreeSpins };

/// A round that a test can ask for by name.
struct Scenario {
    std::string name;
    std::function<Round(Random&)> deal;
    LevelUp levelUp = LevelUp::no;
};

class Dealer {
public:
    Dealer(const Dealer&) = delete;
    virtual ~Dealer() = default;

    virtual Round deal(Random& random) const = 0;
    /// Carries what the theme keeps for a player between rounds (`kept`, saved with their account) into a
    /// round just dealt, and updates it. Most themes keep nothing.
    virtual void carryOn(Round& /*round*/, Json& /*kept*/, Random& /*random*/) const {}
    /// The first one answers the paid spin.
    virtual Replies replies(const Round& round, int betNum) const = 0;
    /// The act by which the client asks for free spins.
    virtual int freeSpinAct() const = 0;

    const std::vector<Scenario>& scenarios() const { return scenarios_; }
    /// The reply to entering the theme, without the player's own fields.
    Json describeTable() const;

    const int theme;
    const Rules rules;

protected:
    explicit Dealer(int theme);

    virtual Bonus dealBonus(Random&) const { return {}; }
    /// The "result" of a bonus game that pays `total` at the player's bet.
    virtual Json describeBonus(const Bonus&, Coins /*total*/) const { return {}; }

    /// One of a name that is offered already takes its place.
    void add(Scenario scenario);
    /// Turns plain cells, chosen at random, into wilds.
    std::vector<Cell> layWilds(Board& board, int count, Random& random) const;
    /// Spreads a plain symbol of the first column over the board's plain cells, thinly or thickly: the long
    /// lines that chance would take many millions of draws to bring.
    static void seed(Board& board, Random& random);
    Json describeResult(const Spin& spin, int betNum) const;
    Reply spinReply(Ask ask, const Spin& spin, int betNum) const;
    Reply bonusReply(const Bonus& bonus, int betNum) const;

    const Reels reels_;
    const Reels freeReels_;

private:
    std::vector<Scenario> scenarios_;
};

/// Each theme's file in dealers/ defines its own.
template <int theme>
std::unique_ptr<Dealer> makeDealer();

/// One for each rules file.
std::vector<std::unique_ptr<Dealer>> makeDealers();

}  // namespace practice
