// Theme 1005: six reels of sweets, a bonus symbol that wins 10, 15, 20 or 50 free spins, and three cakes
// after some paid spins, of which the player picks one: the win doubled, the win five times over, or every
// cell of one plain symbol counted as a wild.
#include <fmt/format.h>

#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

using CakeType = Cake::Type;

class SugarParade : public BatchDealer {
public:
    SugarParade() : BatchDealer(1005) {
        for (const auto& [way, name] :
             {std::pair{1, "free-10"}, {2, "free-15"}, {3, "free-20"}, {4, "free-50"}})
            offer(name, {.freeSpins = true, .way = way});
        offer("six-kind", {.spin = [](const Spin& spin) { return spin.longestLine() == 6; }});
        offerTallSymbols();
        offerCake("cake-2x", CakeType::times2, WinSize::small);
        offerCake("cake-5x", CakeType::times5, WinSize::small);
        offerCake("cake-wild", CakeType::wild, WinSize::small);
        offerCake("cake-big", CakeType::times5, WinSize::big);
        offerCake("cake-level-up", CakeType::times2, WinSize::small, LevelUp::withSpin);
    }

    // Only a paid spin that shows nothing else may bring the cakes, so that no two shows come at once.
    Round deal(Random& random) const override {
        Round round = BatchDealer::deal(random);
        Spin& spin = round.spins.front();
        if (!round.bonus && round.freeSpins.empty() && random.oneIn(cakeOneIn_))
            bake(spin, static_cast<CakeType>(cakeTypes_.draw(random)), random);
        return round;
    }

    // The reply shows the board's own win as the spin's result, and the award beside it.
    Replies replies(const Round& round, int betNum) const override {
        Replies replies = BatchDealer::replies(round, betNum);
        const Spin& spin = round.spins.front();
        if (!spin.cake) return replies;

        Reply& paid = replies.front();
        const Spin plain{spin.board, spin.cake->plainLines, spin.cake->plainWin};
        paid.fields.set("spinResult", describeResult(plain, betNum));
        Json cake = Json::object({{"addType", static_cast<int>(spin.cake->type)}});
        if (spin.cake->type == CakeType::wild) {
            cake.set("changeEle", std::to_string(spin.cake->wild));
            cake.set("spinResult", describeResult(spin, betNum));
        } else {
            cake.set("winTotal", Coins{spin.win} * betNum);
        }
        paid.fields.set("addBoard", cake);
        return replies;
    }

private:
    void offerCake(std::string name, CakeType type, WinSize size, LevelUp levelUp = LevelUp::no) {
        // A wild may make a win of a spin that had none; a multiplier needs one.
        const std::optional<WinSize> plain =
            type == CakeType::wild ? std::nullopt : std::optional(WinSize::small);
        const auto deal = [this, type, size, plain](Random& random) {
            return drawUntil(
                [&] {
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

    // Leaves the spin as it was where that cake would add nothing.
    void bake(Spin& spin, CakeType type, Random& random) const {
        Cake cake{type, 0, spin.lines, spin.win};
        if (type != CakeType::wild) {
            if (spin.win == 0) return;
            spin.win *= type == CakeType::times2 ? 2 : 5;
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
        random.shuffle(shown);
        for (const Symbol symbol : shown) {
            Spin asWild = spin;
            for (const Cell cell : asWild.board.cells())
                if (asWild.board[cell].symbol == symbol) asWild.board[cell] = {rules.wild};
            rules.pay(asWild);
            if (asWild.win <= spin.win) continue;
            cake.wild = symbol;
            spin.lines = std::move(asWild.lines);
            spin.win = asWild.win;
            spin.cake = cake;
            return;
        }
    }

    const int cakeOneIn_ = rules.file["cake"]["oneIn"].integer();
    const Odds cakeTypes_{rules.file["cake"]["types"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1005>() {
    return std::make_unique<SugarParade>();
}

}  // namespace practice
