// The usual theme: one paid spin, perhaps a bonus game, perhaps free spins that come in one reply.
// With a scatter symbol, that wins the free spins and the bonus symbol a game; without, the bonus symbol wins
// them, as many as the way that it has drawn gives, or, where the rules count its cells, the way that so many
// cells name. Where the rules say `bonusGame`, the bonus symbol wins a game even without a scatter, and free
// spins come only as one of the game's prizes. Where they name a `freeSymbol`, that one wins the free spins
// as a scatter would, and the bonus symbol a game.
#pragma once

#include "server/slots/Dealer.h"

namespace practice {

/// What a scenario asks of its round. The theme's chance events stay away unless a rig brings them.
struct Wish {
    using Rig = std::function<void(Spin&, Random&)>;

    bool bonus = false;
    bool freeSpins = false;
    std::optional<WinSize> win = WinSize::small;  // of the paid spin; any, when there is none
    std::optional<WinSize> featureWin = WinSize::small;
    int way = 0;  // of the free spins, from 1; without one, drawn
    Rig rig;
    std::vector<Rig> freeRigs;  // for the first free spins
    std::function<bool(const Spin&)> spin;
    std::function<bool(const Bonus&)> game;
    std::function<bool(const std::vector<Spin>&)> batch;
    LevelUp levelUp = LevelUp::no;
};

class BatchDealer : public Dealer {
public:
    Round deal(Random& random) const override;
    Replies replies(const Round& round, int betNum) const override;
    int freeSpinAct() const override { return scattersFree() || bonusGame_ ? 4 : 3; }

protected:
    /// Offers the usual scenarios.
    explicit BatchDealer(int theme);

    // A theme's chance events, which change a spin before it is paid.
    virtual void addEvents(Spin&, Random&) const {}
    virtual void addFreeEvents(Spin&, Random&) const {}
    /// Adds the theme's own fields to the reply to a paid spin.
    virtual void annotate(const Spin&, Reply&) const {}
    /// Adds the theme's own fields to a free spin's result in the batch.
    virtual void annotateFree(const Spin&, Json& /*result*/) const {}
    /// Whether a paid spin shows an event that chance brings, which a forced one shows only where its rig
    /// asks for it.
    virtual bool showsEvent(const Spin&) const { return false; }
    /// The free spins that a bonus game has won.
    virtual int freeSpinsOf(const Bonus&) const { return 0; }

    Round grant(const Wish& wish, Random& random) const;
    void offer(std::string name, Wish wish);
    /// A tall symbol that wins: whole, and cut by either edge.
    void offerTallSymbols();
    /// A scenario whose paid spin brings the pick of one of three, of that type and a win of that size.
    void offerCake(std::string name, Cake::Type type, WinSize size, LevelUp levelUp = LevelUp::no);
    /// Leaves so many of the bonus cells, chosen at random, and turns the others into low plain symbols.
    void keepBonusCells(Board& board, int cells, Random& random) const;
    /// The bonus on all of its reels but that one, which keeps the player waiting and then shows none.
    void offerNearMiss(int emptyColumn);

private:
    // Free spins have a symbol of their own, which the reply counts in `scatterNum`.
    bool scattersFree() const { return rules.scatter || ownFreeSymbol_; }
    bool winsBonus(const Spin& spin) const {
        return (scattersFree() || bonusGame_) && reels_.completes(spin.board, rules.bonus);
    }
    bool winsFreeSpins(const Spin& spin) const {
        if (!bonusCells_.empty()) return cellWay(spin.board) > 0;
        return freeSymbol_ && reels_.completes(spin.board, freeSymbol_);
    }
    // 0 where the board shows a number of bonus cells that wins nothing.
    int cellWay(const Board& board) const;
    int wayFor(const Board& board, Random& random) const {
        return bonusCells_.empty() ? drawWay(random) : cellWay(board);
    }
    Face lowPlain(Random& random) const;  // one of the five lowest plain symbols
    bool fits(int win, std::optional<WinSize> size) const { return !size || rules.sizeOf(win) == size; }
    // The pick of one of three that the rules' `cake` adds to some paid spins that show nothing else. It
    // leaves a spin to which it would add nothing as it was.
    void bake(Spin& spin, Cake::Type type, Random& random) const;
    // The reply shows the board's own win as the spin's result, and the pick's award beside it.
    void describeCake(const Spin& spin, Reply& paid, int betNum) const;

    Spin grantSpin(const Wish& wish, Random& random) const;
    std::vector<Spin> dealBatch(const std::vector<Wish::Rig>& rigs, int length, Random& random) const;
    Round grantThroughGame(const Wish& wish, Random& random) const;
    // Chance is left alone where there is but one way, so that such a theme deals as it always has.
    int drawWay(Random& random) const { return wayLengths_.empty() ? 1 : ways_.draw(random); }
    int lengthOf(int way) const;
    int wayOf(std::size_t length) const;
    Reply batchReply(const std::vector<Spin>& spins, int betNum) const;

    const bool bonusGame_ = rules.file["bonusGame"].boolean(false);
    const int cakeOneIn_ = rules.file["cake"]["oneIn"].integer(0);
    const Odds cakeTypes_ = rules.file.has("cake") ? Odds(rules.file["cake"]["types"]) : Odds();
    const std::vector<int> cakeTimes_ =
        rules.file.has("cake") ? integers(rules.file["cake"]["times"]) : std::vector<int>{};
    const Symbol ownFreeSymbol_ = rules.file["freeSymbol"].integer(0);
    const Symbol freeSymbol_ = rules.scatter    ? rules.scatter
                               : ownFreeSymbol_ ? ownFreeSymbol_
                               : bonusGame_     ? 0
                                                : rules.bonus;
    const int freeSpinCount_ = rules.file["freeSpins"].integer();
    // Where a theme has several ways to win free spins, its `bonusGameWay` tells which, and so how many.
    const Odds ways_;
    const std::vector<int> wayLengths_;
    // So many bonus cells anywhere win the way of the same place, from 1.
    const std::vector<int> bonusCells_;
};

}  // namespace practice
