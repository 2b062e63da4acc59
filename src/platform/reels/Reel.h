// One column: an endless strip of symbols that winds back, runs, and lands on given ones with a bounce.
#pragma once

#include <deque>
#include <vector>

#include "platform/reels/SymbolSet.h"
#include "platform/scene/Sprite.h"

namespace glim {

// One theme's entry in "move_param.json".
struct MoveParameters {
    Seconds col_delay{0.08};  // between the starts of neighbouring columns
    int col_num = 20;         // cells on a strip before it repeats
    double movespeed = 200;   // at 100, a cell passes in 0.12 s
    double up_dis = 30;       // how far a reel winds back, in points
    double down_dis = 25;     // how far it runs past its stop

    // Throws JsonError.
    static MoveParameters parse(const Json& json);
};

// Its position is the middle of the window's bottom edge.
class Reel : public Node {
public:
    Reel(SymbolSet& symbols, const MoveParameters& motion, int rows, double cellHeight);

    // At rest on these, at once.
    void show(const std::vector<Piece>& pieces);
    void start(Seconds delay);
    void speedUp();
    // Ends when the symbols first reach their places; the bounce follows. With suspense they creep in.
    Task land(std::vector<Piece> pieces, bool withSuspense);

    bool atFullSpeed() const { return speed_ >= cruisingSpeed(); }
    bool moving() const { return moving_; }

    // The picture that covers that row, which may lie outside the window; null if none does.
    Sprite* symbolAt(int row) const;
    // Every symbol back to its own picture and normal size, and shown.
    void refresh();
    void resetScales();

private:
    class Symbol;

    double cruisingSpeed() const { return motion_.movespeed / 12; }
    void append(const Piece& piece);
    int appendResult(const std::vector<Piece>& pieces);
    void scrollTo(double cells);
    Tween glide(double to, Seconds span, Ease ease);

    SymbolSet& symbols_;
    const MoveParameters& motion_;
    int rows_;
    double cellHeight_;
    Node& strip_;
    std::deque<Symbol*> laid_;  // lowest first
    std::vector<Piece> loop_;
    std::size_t loopPlace_ = 0;
    std::vector<CellId> specials_;  // those that have stood on this reel, so may pass by on it
    int laidUpTo_ = 0;
    double scrolled_ = 0;  // in cells, as is the speed
    double speed_ = 0;
    bool moving_ = false;
    Job running_;
};

}  // namespace glim
