// A theme's symbols as the reels see them: their heights and pictures, sharp and in motion.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Texture.h"
#include "platform/reels/Board.h"

namespace glim {

// The picture of a symbol is "<id>.png"; one of any span has one for each height, "<id>_<cells>.png".
enum class LongCellKind { always = 0, anySpan = 1 };
enum class SlotType { regular = 0, withTallPlain = 1 };

// One picture on a reel.
struct Piece {
    CellId id;
    std::string image;
    int cells = 1;
    int bottom = 0;  // cells above the lowest row of the window; negative for one cut by its bottom edge
};

class SymbolSet {
public:
    SymbolSet(CellId highestPlain, double cellHeight)
        : highestPlain_(highestPlain), cellHeight_(cellHeight) {}

    void markLong(CellId id, int cells, LongCellKind kind) { long_[id] = {cells, kind}; }
    void setSlotType(SlotType type) { slotType_ = type; }
    void setWildLong(CellId id, std::string image, int col) { wildLong_ = {id, std::move(image), col}; }

    // A column of a board as whole pictures, lowest first.
    std::vector<Piece> piecesOf(const Board& board, int col) const;
    // Something to pass by while a reel turns: mostly a plain symbol, now and then one of `specials`.
    Piece filler(const std::vector<CellId>& specials) const;

    // A plain symbol smeared by speed; any other as it is, so that it catches the eye.
    const Image& inMotion(const Image& sharp);
    // Makes the smeared copies of the plain symbols now, rather than at the first spin.
    void smearPlain();

private:
    struct Long {
        int cells;
        LongCellKind kind;
    };
    struct WildLong {
        CellId id = 0;
        std::string image;
        int col = -1;
    };

    Piece piece(CellId id, int cells) const;
    int fullHeight(CellId id) const;
    bool spansAny(CellId id) const {
        return long_.contains(id) && long_.at(id).kind == LongCellKind::anySpan;
    }
    CellId lowestPlain() const { return highestPlain_ / 100 * 100 + 1; }

    CellId highestPlain_;
    double cellHeight_;
    SlotType slotType_ = SlotType::regular;
    std::map<CellId, Long> long_;
    WildLong wildLong_;
    std::map<std::string, Image> smeared_;
};

}  // namespace glim
