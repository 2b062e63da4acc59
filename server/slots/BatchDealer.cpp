/*
 * Deals slot rounds in which all free spins are drawn at once as a batch, and turns them into
 * replies. deal draws a round by chance; grant builds one that fulfils a Wish, by drawing each
 * part again until it fits. Both put the boards through rules.pay before a win is judged, and bake
 * may then change a paid spin's win with a cake. Wins are held per unit of bet, and are multiplied
 * by betNum only when replies describes the round.
 */
#include "server/slots/BatchDealer.h"

#include <algorithm>

namespace practice {

// The three keys are optional in a theme's file. Without wayLengths each batch has freeSpinCount_
// spins, and without bonusCells the bonus cells are not thinned out.
BatchDealer::BatchDealer(int theme)
    : Dealer(theme),
      ways_(rules.file.has("freeSpinWays") ? Odds(rules.file["freeSpinWays"]) : Odds()),
      wayLengths_(rules.file.has("wayLengths") ? integers(rules.file["wayLengths"]) : std::vector<int>{}),
      bonusCells_(rules.file.has("bonusCells") ? integers(rules.file["bonusCells"]) : std::vector<int>{}) {
    offer("lose", {.win = WinSize::nothing});
    offer("line", {.spin = [](const Spin& spin) { return spin.longestLine() < 5; }});
    offer("five-kind", {.spin = [](const Spin& spin) { return spin.longestLine() == 5; }});
    offer("big", {.win = WinSize::big});
    offer("mega", {.win = WinSize::mega});
    offer("level-up", {.levelUp = LevelUp::withSpin});
    offer("big-level-up", {.win = WinSize::big, .levelUp = LevelUp::withSpin});
    offer("free", {.freeSpins = true});
    offer("free-big", {.freeSpins = true, .featureWin = WinSize::big});
    offer("free-with-big", {.freeSpins = true, .win = WinSize::big});
    // A theme with neither leaves here, so the three names below are not offered for it.
    if (!scattersFree() && !bonusGame_) return;
    offer("bonus", {.bonus = true});
    offer("bonus-big", {.bonus = true, .featureWin = WinSize::big});
    offer("bonus-and-free", {.bonus = true, .freeSpins = true});
}

Round BatchDealer::deal(Random& random) const {
    Round round;
    // The reference points into round.spins, so nothing may be added to that vector while it is in
    // use.
    Spin& spin = round.spins.emplace_back();
    // Machines drop or cancel one of two shows that come together, so such a spin is dealt again.
    do {
        // Assigns a whole new spin, so nothing of a rejected one is left over. A bonus together
        // with a big win counts 2 in the condition below and is dealt again; either alone passes.
        spin = {reels_.spin(random)};
        addEvents(spin, random);
        rules.pay(spin);
    } while (winsBonus(spin) + winsFreeSpins(spin) + (rules.sizeOf(spin.win) >= WinSize::big) > 1);

    if (winsBonus(spin)) round.bonus = dealBonus(random);
    if (winsFreeSpins(spin)) round.freeSpins = dealBatch({}, lengthOf(wayFor(spin.board, random)), random);
    // A bonus may win free spins of its own. No batch is overwritten here, since the loop above
    // lets no spin through that wins both a bonus and free spins.
    if (round.bonus && freeSpinsOf(*round.bonus) > 0) {
        round.freeSpins = dealBatch({}, freeSpinsOf(*round.bonus), random);
        round.freeSpinsFromBonus = true;
    }
    // Only a paid spin that shows nothing else may bring a pick of one of three, so that no two shows come at
    // once.
    if (!round.bonus && round.freeSpins.empty() && cakeOneIn_ > 0 && random.oneIn(cakeOneIn_))
        bake(spin, static_cast<Cake::Type>(cakeTypes_.draw(random)), random);
    return round;
}

// Gives the position, from 1, of the exact number of bonus cells in bonusCells_. With 6, 9 and 12
// listed, 9 cells give way 2, while 7 cells give 0, as does any number that is not listed.
int BatchDealer::cellWay(const Board& board) const {
    const auto shown =
        std::ranges::count_if(board.cells(), [&](Cell cell) { return board[cell].symbol == rules.bonus; });
    const auto way = std::ranges::find(bonusCells_, static_cast<int>(shown));
    return way == bonusCells_.end() ? 0 : static_cast<int>(way - bonusCells_.begin()) + 1;
}

// The first spins take the rigs in order and the rest take chance events, so a rigged spin has no
// events added besides. Rigs beyond the length are ignored. Paying comes last, since a rig or an
// event may change the board.
std::vector<Spin> BatchDealer::dealBatch(const std::vector<Wish::Rig>& rigs, int length,
                                         Random& random) const {
    std::vector<Spin> spins(length);
    for (std::size_t i = 0; i < spins.size(); ++i) {
        spins[i].board = freeReels_.spin(random);
        i < rigs.size() ? rigs[i](spins[i], random) : addFreeEvents(spins[i], random);
        rules.pay(spins[i]);
    }
    return spins;
}

Round BatchDealer::grant(const Wish& wish, Random& random) const {
    if (bonusGame_ && (wish.bonus || wish.freeSpins)) return grantThroughGame(wish, random);
    // Drawn first and then kept: the bonus and the batch below are redrawn on their own until they
    // fit, and the batch may take its way from this board.
    Round round{{grantSpin(wish, random)}};
    if (wish.bonus) {
        round.bonus =
            drawUntil([&] { return dealBonus(random); },
                      [&](const Bonus& bonus) {
                          return fits(bonus.win, wish.featureWin) && (!wish.game || wish.game(bonus));
                      });
    }
    if (wish.freeSpins) {
        round.freeSpins = drawUntil(
            [&] {
                // A way of 0 means that the wish leaves it open. It is then worked out again on
                // each try, so the length may differ between tries.
                const int way = wish.way ? wish.way : wayFor(round.spins.front().board, random);
                return dealBatch(wish.freeRigs, lengthOf(way), random);
            },
            [&](const std::vector<Spin>& spins) {
                // Judges the win of the batch as a whole, not that of single spins.
                return fits(totalWin(spins), wish.featureWin) && (!wish.batch || wish.batch(spins));
            });
    }
    return round;
}

// Free spins are asked of the game, and a game that wins them is followed by their batch; a feature's win is
// that of the batch where there is one.
Round BatchDealer::grantThroughGame(const Wish& wish, Random& random) const {
    Wish paid = wish;
    // The paid spin has to win the bonus and no free spins itself, because here the game is what
    // brings them.
    paid.bonus = true;
    paid.freeSpins = false;
    Round round{{grantSpin(paid, random)}};
    const auto wanted = [&](const Bonus& bonus) {
        // The win of a game with free spins is not judged here but on its batch below. A wish for
        // free spins with a big feature win therefore accepts any game that frees spins, and then
        // redraws the batch until its total is big.
        const bool free = freeSpinsOf(bonus) > 0;
        return (free || !wish.freeSpins) && (free || fits(bonus.win, wish.featureWin)) &&
               (!wish.game || wish.game(bonus));
    };
    round.bonus = drawUntil([&] { return dealBonus(random); }, wanted);
    // The length is fixed by the accepted game, so only the contents of the batch are redrawn. A
    // length of 0 leaves the round without one.
    if (const int length = freeSpinsOf(*round.bonus)) {
        round.freeSpins =
            drawUntil([&] { return dealBatch(wish.freeRigs, length, random); },
                      [&](const std::vector<Spin>& spins) {
                          return fits(totalWin(spins), wish.featureWin) && (!wish.batch || wish.batch(spins));
                      });
        round.freeSpinsFromBonus = true;
    }
    return round;
}

// Repeats the whole spin until it fits, so a wish that can hardly be met costs many draws. The
// symbols are completed before the rig runs, which lets a rig take some away again.
Spin BatchDealer::grantSpin(const Wish& wish, Random& random) const {
    const auto draw = [&] {
        Spin spin{reels_.spin(random)};
        if (wish.bonus) reels_.complete(spin.board, rules.bonus, random);
        if (wish.freeSpins) reels_.complete(spin.board, freeSymbol_, random);
        // Where the cells are counted, a bonus on every reel may be more than wins: the fewest that win stay,
        // unless a rig decides.
        if (wish.freeSpins && !bonusCells_.empty() && !wish.rig)
            keepBonusCells(spin.board, bonusCells_.front(), random);
        if (wish.rig) wish.rig(spin, random);
        // A wish without a win size compares as less than any size, so its board is not seeded.
        if (wish.win >= WinSize::big) seed(spin.board, random);
        rules.pay(spin);
        return spin;
    };
    return drawUntil(draw, [&](const Spin& spin) {
        // The bonus and the free spins must match the wish both ways: a plain line wish rejects a
        // spin that also wins free spins. Events are let through only when a rig is set, since the
        // rig may have placed them.
        return fits(spin.win, wish.win) && (wish.rig || !showsEvent(spin)) && winsBonus(spin) == wish.bonus &&
               winsFreeSpins(spin) == wish.freeSpins && (!wish.spin || wish.spin(spin));
    });
}

// The wish is copied into the stored function, which runs later. That function also holds this
// dealer's address, so the dealer must stay in place as long as its offers are used.
void BatchDealer::offer(std::string name, Wish wish) {
    add({std::move(name), [this, wish](Random& random) { return grant(wish, random); }, wish.levelUp});
}

void BatchDealer::offerTallSymbols() {
    const auto winsCut = [this](bool byTop, bool byBottom) {
        return [this, byTop, byBottom](const Spin& spin) {
            // One winning cell is enough, but both cuts must match: a symbol cut at the top and
            // the bottom fits none of the three offers.
            return std::ranges::any_of(rules.winningCells(spin), [&](Cell cell) {
                return spin.board[cell].height > 1 && spin.board.isCutByTop(cell) == byTop &&
                       spin.board.isCutByBottom(cell) == byBottom;
            });
        };
    };
    offer("tall", {.spin = winsCut(false, false)});
    offer("tall-cut-top", {.spin = winsCut(true, false)});
    offer("tall-cut-bottom", {.spin = winsCut(false, true)});
}

// The symbol numbers follow from the theme: 1003 gives 100'301 to 100'305.
Face BatchDealer::lowPlain(Random& random) const {
    const Symbol lowest = 100'001 + (theme - 1000) * 100;
    return {random.between(lowest, lowest + 4)};
}

void BatchDealer::offerNearMiss(int emptyColumn) {
    const auto missOne = [this, emptyColumn](Spin& spin, Random& random) {
        // Puts the bonus on the board and then clears one column of it. The wish does not ask for
        // a bonus, so a spin that still wins one is drawn again.
        reels_.complete(spin.board, rules.bonus, random);
        for (int row = 1; row <= rules.rows; ++row) {
            Face& face = spin.board[{emptyColumn, row}];
            if (face.symbol == rules.bonus) face = lowPlain(random);
        }
    };
    offer("near-miss", {.rig = missOne});
}

// Shuffles the cells so that chance decides which stay. Of 8 cells with 6 to keep, 2 become low
// symbols; with fewer than 6 nothing changes, as none are added.
void BatchDealer::keepBonusCells(Board& board, int cells, Random& random) const {
    std::vector<Cell> bonus;
    for (const Cell cell : board.cells())
        if (board[cell].symbol == rules.bonus) bonus.push_back(cell);
    random.shuffle(bonus);
    for (std::size_t i = cells; i < bonus.size(); ++i) board[bonus[i]] = lowPlain(random);
}

void BatchDealer::offerCake(std::string name, Cake::Type type, WinSize size, LevelUp levelUp) {
    // A wild may make a win of a spin that had none; a multiple needs one.
    const std::optional<WinSize> plain =
        type == Cake::Type::wild ? std::nullopt : std::optional(WinSize::small);
    const auto deal = [this, type, size, plain](Random& random) {
        return drawUntil(
            [&] {
                // Starts from a fresh round on each try, so no cake is laid on top of an earlier
                // one. The wished size applies to the win after baking, and a try in which bake
                // found nothing to do is rejected.
                Round round = grant({.win = plain}, random);
                bake(round.spins.front(), type, random);
                return round;
            },
            [&](const Round& round) {
                const Spin& spin = round.spins.front();
                return spin.cake && rules.sizeOf(spin.win) == size;
            });
    };
    add({std::move(name), deal, levelUp});
}

void BatchDealer::bake(Spin& spin, Cake::Type type, Random& random) const {
    // The lines and the win are kept as they were before the cake, because describeCake has to
    // show the plain result too.
    Cake cake{type, 0, spin.lines, spin.win};
    if (type != Cake::Type::wild) {
        // A multiple of nothing would change nothing, so the spin is left without a cake.
        if (spin.win == 0) return;
        spin.win *= cakeTimes_.at(type == Cake::Type::lowerMultiple ? 0 : 1);
        spin.cake = cake;
        return;
    }
    // One plain symbol of a single cell that the board shows, and that pays more as a wild.
    std::vector<Symbol> shown;
    for (const Cell cell : spin.board.cells()) {
        const Face& face = spin.board[cell];
        if (isPlain(face.symbol) && !face.part && !std::ranges::count(shown, face.symbol))
            shown.push_back(face.symbol);
    }
    // The first symbol that raises the win is taken, so the shuffle decides among several that
    // would.
    random.shuffle(shown);
    for (const Symbol symbol : shown) {
        // Each try works on a copy, and the spin stays as it was when the symbol does not pay
        // more. If none does, the function ends without a cake.
        Spin asWild = spin;
        for (const Cell cell : asWild.board.cells())
            if (asWild.board[cell].symbol == symbol) asWild.board[cell] = {rules.wild};
        rules.pay(asWild);
        if (asWild.win <= spin.win) continue;
        cake.wild = symbol;
        // Only the lines and the win are taken over. The board keeps its original symbols, and
        // cake.wild tells which one counts as wild.
        spin.lines = std::move(asWild.lines);
        spin.win = asWild.win;
        spin.cake = cake;
        return;
    }
}

void BatchDealer::describeCake(const Spin& spin, Reply& paid, int betNum) const {
    if (!spin.cake) return;
    const Spin plain{spin.board, spin.cake->plainLines, spin.cake->plainWin};
    // Overwrites the result that spinReply set with the one before the cake. With a plain win of
    // 20, a multiple of 3 and a betNum of 10, it shows the win of 20 per unit, while winTotal is
    // 600.
    paid.fields.set("spinResult", describeResult(plain, betNum));
    Json cake = Json::object(
        {{"addType", static_cast<int>(spin.cake->type)}, {"winTotal", Coins{spin.win} * betNum}});
    if (spin.cake->type == Cake::Type::wild) {
        cake.set("changeEle", std::to_string(spin.cake->wild));
        cake.set("spinResult", describeResult(spin, betNum));
    }
    paid.fields.set("addBoard", cake);
}

// Ways count from 1; where lengths are listed, a way of 0 or beyond the list makes at() throw.
int BatchDealer::lengthOf(int way) const {
    return wayLengths_.empty() ? freeSpinCount_ : wayLengths_.at(way - 1);
}

// The reverse of lengthOf. If two ways share a length the first is returned, and an unlisted
// length gives 1.
int BatchDealer::wayOf(std::size_t length) const {
    const auto way = std::ranges::find(wayLengths_, static_cast<int>(length));
    return way == wayLengths_.end() ? 1 : static_cast<int>(way - wayLengths_.begin()) + 1;
}

Replies BatchDealer::replies(const Round& round, int betNum) const {
    const Spin& spin = round.spins.front();
    Reply paid = spinReply(Ask::spin, spin, betNum);
    // The round does not store its way, so it is recovered from the number of spins in the batch.
    if (winsBonus(spin) || (!scattersFree() && winsFreeSpins(spin)))
        paid.fields.set("bonusGameWay", scattersFree() || bonusGame_ ? 1 : wayOf(round.freeSpins.size()));
    if (scattersFree()) paid.fields.set("scatterNum", round.freeSpins.size());
    if (!spin.laidWilds.empty()) paid.fields.set("dhWildPos", describe(spin.laidWilds));
    annotate(spin, paid);
    describeCake(spin, paid, betNum);

    // The order is fixed: the paid spin, then its bonus, then the batch of free spins.
    Replies replies{paid};
    if (round.bonus) replies.push_back(bonusReply(*round.bonus, betNum));
    if (!round.freeSpins.empty()) replies.push_back(batchReply(round.freeSpins, betNum));
    return replies;
}

Reply BatchDealer::batchReply(const std::vector<Spin>& spins, int betNum) const {
    Json boards = Json::array(), results = Json::array();
    for (const Spin& spin : spins) {
        // A spin may carry a separate board to show; the one it was paid on is used when there is
        // none.
        boards.push(describe(spin.shown.value_or(spin.board)));
        Json result = describeResult(spin, betNum).set("dhWildPos", describe(spin.laidWilds));
        annotateFree(spin, result);
        results.push(result);
    }
    // The size in bigWin is taken from the win per unit, so the bet does not affect it: 300 at a
    // betNum of 20 is sent as 6,000 but sized as 300.
    const Coins total = Coins{totalWin(spins)} * betNum;
    return {Ask::freeSpins, total,
            Json::object({{"boards", boards},
                          {"spinResults", results},
                          {"totalWinBet", total},
                          {"bigWin", describe(rules.sizeOf(totalWin(spins)))}})};
}

}  // namespace practice
