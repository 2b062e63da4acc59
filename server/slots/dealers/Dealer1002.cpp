// Theme 1002: reels of one high symbol fuse in paid spins, and a cannon lays the wilds of free spins.
#include "server/slots/BatchDealer.h"

namespace practice {
namespace {

// Both ends can be drawn, so every id from here to the last must be a symbol of the theme.
constexpr Symbol firstHighSymbol = 100206;
constexpr Symbol lastHighSymbol = 100209;

class Pirates : public BatchDealer {
public:
    Pirates() : BatchDealer(1002) {
        for (int width = 2; width <= rules.columns; ++width) {
            const auto rig = [width](Spin& spin, Random& random) { fuse(spin.board, width, random); };
            // Accepts a spin only if the fusion is exactly this wide. For width 3, the top cell of
            // reel 4 must differ from that of reel 1, or chance has made the block look wider. At
            // full width there is no next reel, and the first test keeps the second from reading
            // past the board.
            const auto endsThere = [width](const Spin& spin) {
                return width == spin.board.columns ||
                       spin.board[{width + 1, 1}].symbol != spin.board[{1, 1}].symbol;
            };
            offer("fusion-" + std::to_string(width),
                  {.win = width == 2 ? std::optional(WinSize::small) : std::nullopt,
                   .rig = rig,
                   .spin = endsThere});
        }
        // The double wild goes in after the fusion, which would otherwise overwrite it on the
        // second reel.
        offer("fusion-blocked", {.rig = [this](Spin& spin, Random& random) {
                  fuse(spin.board, 2, random);
                  spin.board[{2, 3}] = {rules.doubleWild};
              }});
        for (const int wilds : {0, 7, 8}) {
            // The count is captured by value, as the rig is kept after the loop has ended.
            const auto cannon = [this, wilds](Spin& spin, Random& random) {
                layWilds(spin.board, wilds, random);
            };
            offer("cannon-" + std::to_string(wilds),
                  {.freeSpins = true, .featureWin = {}, .freeRigs = {cannon}});
        }
    }

private:
    void addEvents(Spin& spin, Random& random) const override {
        // The width is drawn only once the fusion is due, so "columns" holds the odds among
        // fusions, not among all paid spins.
        if (random.oneIn(fusionOneIn_)) fuse(spin.board, fusionWidths_.draw(random), random);
    }

    // The client aims at every plain wild that it finds, so the free strips carry none of their own.
    void addFreeEvents(Spin& spin, Random& random) const override {
        layWilds(spin.board, cannonWilds_.draw(random), random);
    }

    // Fills reels from the left with one symbol, so that lines run through them from the first
    // reel. Width must not exceed the board's columns. It is static because the rigs that capture
    // only a width call it too.
    static void fuse(Board& board, int width, Random& random) {
        const Symbol symbol = random.between(firstHighSymbol, lastHighSymbol);
        for (int column = 1; column <= width; ++column) board.fill(column, symbol);
    }

    const int fusionOneIn_ = rules.file["fusion"]["oneIn"].integer();
    const Odds fusionWidths_{rules.file["fusion"]["columns"]};
    const Odds cannonWilds_{rules.file["cannonWilds"]};
};

}  // namespace

template <>
std::unique_ptr<Dealer> makeDealer<1002>() {
    return std::make_unique<Pirates>();
}

}  // namespace practice
