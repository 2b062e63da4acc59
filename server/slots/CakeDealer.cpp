/*
 * Ends some paid spins on a pick of three and describes it in the reply. Chance deals and forced
 * scenarios both go through `bake`, which raises the spin's win and keeps the earlier lines and
 * win in its `cake`. The reply needs that record to tell the board's own win from the whole one.
 */
#include "server/slots/CakeDealer.h"

#include <algorithm>

namespace practice {

Round CakeDealer::deal(Random& random) const {
    Round round = BatchDealer::deal(random);
    Spin& spin = round.spins.front();
    // The chance is drawn last, so a round with a bonus or free spins uses up no random number for
    // it.
    if (!round.bonus && round.freeSpins.empty() && random.oneIn(cakeOneIn_))
        bake(spin, static_cast<Cake::Type>(cakeTypes_.draw(random)), random);
    return round;
}

Replies CakeDealer::replies(const Round& round, int betNum) const {
    Replies replies = BatchDealer::replies(round, betNum);
    const Spin& spin = round.spins.front();
    if (!spin.cake) return replies;

    Reply& paid = replies.front();
    // The spin already holds the raised win, so the board's own result is rebuilt from what `bake`
    // kept: a win of 10 taken five times gives 10 here and 50 as the `winTotal` of `addBoard`,
    // each times the bet.
    const Spin plain{spin.board, spin.cake->plainLines, spin.cake->plainWin};
    paid.fields.set("spinResult", describeResult(plain, betNum));
    Json cake = Json::object(
        {{"addType", static_cast<int>(spin.cake->type)}, {"winTotal", Coins{spin.win} * betNum}});
    if (spin.cake->type == Cake::Type::wild) {
        cake.set("changeEle", std::to_string(spin.cake->wild));
        cake.set("spinResult", describeResult(spin, betNum));
    }
    paid.fields.set("addBoard", cake);
    return replies;
}

void CakeDealer::offerCake(std::string name, Cake::Type type, WinSize size, LevelUp levelUp) {
    // A wild may make a win of a spin that had none; a multiplier needs one.
    const std::optional<WinSize> plain =
        type == Cake::Type::wild ? std::nullopt : std::optional(WinSize::small);
    const auto deal = [this, type, size, plain](Random& random) {
        return drawUntil(
            [&] {
                Round round = grant({.win = plain}, random);
                bake(round.spins.front(), type, random);
                return round;
            },
            [&](const Round& round) {
                const Spin& spin = round.spins.front();
                // `bake` may have added nothing, and the size asked for is that of the whole win,
                // so both are checked.
                return spin.cake && rules.sizeOf(spin.win) == size;
            });
    };
    add({std::move(name), deal, levelUp});
}

void CakeDealer::bake(Spin& spin, Cake::Type type, Random& random) const {
    Cake cake{type, 0, spin.lines, spin.win};
    if (type != Cake::Type::wild) {
        if (spin.win == 0) return;
        spin.win *= type == Cake::Type::times2 ? 2 : 5;
        spin.cake = cake;
        return;
    }
    // One plain symbol of a single cell that the board shows, and that pays more as a wild.
    std::vector<Symbol> shown;
    for (const Cell cell : spin.board.cells()) {
        const Face& face = spin.board[cell];
        // Each symbol is listed once, so one that fills many cells is no likelier to be tried
        // first.
        if (isPlain(face.symbol) && !face.part && !std::ranges::count(shown, face.symbol))
            shown.push_back(face.symbol);
    }
    random.shuffle(shown);
    for (const Symbol symbol : shown) {
        Spin asWild = spin;
        for (const Cell cell : asWild.board.cells())
            if (asWild.board[cell].symbol == symbol) asWild.board[cell] = {rules.wild};
        rules.pay(asWild);
        if (asWild.win <= spin.win) continue;
        cake.wild = symbol;
        // The board keeps its own symbols: only the lines and the win come from the copy, and
        // `wild` names the symbol that counted as one.
        spin.lines = std::move(asWild.lines);
        spin.win = asWild.win;
        spin.cake = cake;
        return;
    }
}

}  // namespace practice
