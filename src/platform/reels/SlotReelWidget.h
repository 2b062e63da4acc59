// The reels of one machine: they spin, wait for their board, and stop on it from left to right.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/reels/Reel.h"
#include "platform/scene/Shapes.h"

namespace glim {

enum class SpinType { normal = 1, freespin = 2, autospin = 3 };

// The columns in which two feature symbols make the reels hold their breath for the third.
enum class CheckType { none = 0, columns2To4 = 1, allColumns = 2, columns246 = 3, columns135 = 4 };

bool watches(CheckType type, int col);

struct ReelGrid {
    int colnum = 5;
    int rownum = 3;
    Vec2 origin;  // the bottom left of the window
    Size cell{100, 80};
    Size clip{800, 500};
    // The columns' anchors: what a machine lays over a column, though not its lines, stands a little off the
    // column's centre, sideways, by column from 1; the columns past the list stand on their centres.
    std::vector<double> nudges;

    Vec2 center(Cell at) const {
        return origin + Vec2{(at.col - 0.5) * cell.width, (rownum - at.row + 0.5) * cell.height};
    }
    // Half way up a column.
    Vec2 columnCenter(int col) const { return {center({col, 1}).x, origin.y + rownum * cell.height / 2}; }
    Rect window() const { return {origin, clip}; }
    Vec2 nudge(int col) const { return {col >= 1 && col <= std::ssize(nudges) ? nudges[col - 1] : 0.0, 0}; }
};

// Calls that name a cell or a column off the reels are ignored.
class SlotReelWidget : public RectClip {
public:
    // How long after its board a spin that nobody stops begins to come to rest.
    static constexpr Seconds unaidedStop = 1.8s;

    SlotReelWidget(const ReelGrid& grid, CellId Color_Max);

    // Set-up; the symbols' shapes before the first board.
    void markLongCell(CellId id, int cells, LongCellKind kind) { symbols_.markLong(id, cells, kind); }
    void setSlotType(SlotType type) { symbols_.setSlotType(type); }
    // Blurs the symbols for spinning now, once they are all marked, and not at the first spin.
    void prepareMotion() { symbols_.smearPlain(); }
    // A column wholly of `id` is drawn as one picture; -1 for any column.
    void setWildLong(CellId id, std::string image, int col) {
        symbols_.setWildLong(id, std::move(image), col);
    }
    void setMoveParameters(const MoveParameters& motion) { motion_ = motion; }
    void setBonusCheckType(CheckType type) { bonusCheck_ = type; }
    void setScatterCheckType(CheckType type) { scatterCheck_ = type; }
    // At rest on this board in their window, at once.
    void showInitBoard(const Board& board);

    void setSpinType(SpinType type) { spinType_ = type; }
    // Hidden and replaced cells show afresh. Exactly one spinEnd follows, unless the reels are reset.
    void makeSpin();
    void receiveResultData(const Board& board);
    // As soon as the board is in. It changes nothing once the columns are stopping.
    void stopNormalSpin() { stopAt_ = Seconds{}; }
    // No anticipation run this spin.
    void stopHighSpeed() { anticipates_ = false; }
    // A hold overrides any stop.
    void makeSpinLoop(bool hold) { held_ = hold; }
    // At rest on the last board that they stood on, in their window.
    void resetSlot() { showInitBoard(standing_); }

    const ReelGrid& grid() const { return grid_; }
    bool spinning() const { return spin_.active(); }
    const MoveParameters& moveParameters() const { return motion_; }

    void setAElementVisible(Cell cell, bool visible);
    void setAElementSpriteFrame(Cell cell, std::string_view frame);
    // One pulse.
    void scaleAElement(Cell cell, Seconds grow, Seconds shrink, Seconds settle);
    void setAllElementScaleNormal();
    void setColVisible(int col, bool visible);
    // Slides the columns up by so many cells, one after another, from where they stand.
    void moveColsUp(double cells);
    // The picture that covers a cell, or null.
    Sprite* symbolAt(Cell cell) const;

    // Those with an argument name the column.
    Event<int> columnStopped;
    Event<int> bonusThree;  // an anticipation run begins
    Event<> removeBonusThree;
    Event<> spinEnd;

private:
    Task spin();
    Task land(int col, bool withSuspense);
    bool needsSuspense(int col) const;
    Reel* reel(int col) const;
    Vec2 place(int col) const { return {grid_.columnCenter(col).x, grid_.origin.y}; }

    ReelGrid grid_;
    SymbolSet symbols_;
    MoveParameters motion_;
    std::vector<Reel*> reels_;
    CheckType bonusCheck_ = CheckType::none;
    CheckType scatterCheck_ = CheckType::none;
    SpinType spinType_ = SpinType::normal;
    Board standing_;
    std::optional<Board> result_;
    std::optional<Seconds> stopAt_;  // game time; 0 when a stop was asked for
    bool anticipates_ = true;
    bool held_ = false;
    int landed_ = 0;
    Task spin_;
};

}  // namespace glim
