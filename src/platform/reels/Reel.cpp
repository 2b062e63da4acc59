#include "platform/reels/Reel.h"

#include "platform/core/Runtime.h"
#include "platform/gfx/Canvas.h"

namespace glim {
namespace {

constexpr Seconds windBack = 0.14s;
constexpr Seconds runUp = 0.16s;
constexpr Seconds overrun = 0.07s;
constexpr Seconds rebound = 0.17s;
constexpr Seconds creep = 1.1s;
constexpr double suspenseSpeedUp = 1.5;
constexpr double smearSpeed = 9;

}  // namespace

MoveParameters MoveParameters::parse(const Json& json) {
    return {Seconds(json["col_delay"].number()), json["col_num"].integer(),
            std::max(json["movespeed"].number(), 20.0), json["up_dis"].number(), json["down_dis"].number()};
}

class Reel::Symbol : public Sprite {
public:
    Symbol(const Reel& reel, const Piece& piece) : Sprite(piece.image), piece(piece), reel_(reel) {}

    const Piece piece;  // its `bottom` counts along the strip

private:
    void draw(Canvas& canvas, const Paint& paint) override {
        const Image& shown = reel_.speed_ > smearSpeed ? reel_.symbols_.inMotion(image()) : image();
        canvas.draw(shown, {size().center() - shown.size().center(), shown.size()}, paint);
    }

    const Reel& reel_;
};

Reel::Reel(SymbolSet& symbols, const MoveParameters& motion, int rows, double cellHeight)
    : symbols_(symbols), motion_(motion), rows_(rows), cellHeight_(cellHeight), strip_(addChild<Node>(0)) {}

void Reel::show(const std::vector<Piece>& pieces) {
    stopAll();
    strip_.removeAllChildren();
    laid_.clear();
    speed_ = 0;
    moving_ = false;
    scrollTo(appendResult(pieces));
}

void Reel::start(Seconds delay) {
    stopAll();
    refresh();
    moving_ = true;
    loop_.clear();
    const double rest = scrolled_;
    tween()
        .wait(delay)
        .animate(
            windBack, [=, this](double t) { scrollTo(rest - t * motion_.up_dis / cellHeight_); },
            Ease::sineOut)
        .animate(runUp, [this](double t) { speed_ = cruisingSpeed() * t; });
    running_ = eachFrame([this](Seconds frameTime) { scrollTo(scrolled_ + speed_ * frameTime.count()); });
}

void Reel::speedUp() {
    speed_ = cruisingSpeed() * suspenseSpeedUp;
}

Task Reel::land(std::vector<Piece> pieces, bool withSuspense) {
    running_.cancel();
    const double rest = appendResult(pieces);
    if (withSuspense) {
        // The last cells pass ever more slowly, so that the player can follow them.
        const double approach = std::min(rest - scrolled_, speed_ * creep.count() / 5);
        co_await glide(rest - approach, Seconds((rest - approach - scrolled_) / speed_), Ease::linear);
        speed_ = 0;
        co_await glide(rest, creep, Ease::out);
    } else {
        co_await glide(rest, Seconds((rest - scrolled_) / speed_), Ease::linear);
        speed_ = 0;
    }

    const double beyond = rest + motion_.down_dis / cellHeight_ / (withSuspense ? 3 : 1);
    glide(beyond, overrun, Ease::sineOut)
        .animate(
            rebound, [=, this](double t) { scrollTo(mix(beyond, rest, t)); }, Ease::sineInOut)
        .call([this] { moving_ = false; });
}

Tween Reel::glide(double to, Seconds span, Ease ease) {
    return tween().animate(
        span, [this, from = scrolled_, to](double t) { scrollTo(mix(from, to, t)); }, ease);
}

void Reel::append(const Piece& piece) {
    Piece placed = piece;
    placed.bottom = std::exchange(laidUpTo_, laidUpTo_ + piece.cells);
    laid_.push_back(&strip_.addChild<Symbol>(0, *this, placed));
    laid_.back()->setPosition({0, (placed.bottom + placed.cells / 2.0) * cellHeight_});
}

// Gives the place on the strip at which these fill the window.
int Reel::appendResult(const std::vector<Piece>& pieces) {
    if (laid_.empty()) append(symbols_.filler({}));  // for the winding back to uncover
    const int rest = laidUpTo_ - pieces.front().bottom;
    for (const Piece& piece : pieces) {
        append(piece);
        const bool known =
            kindOf(piece.id) == SymbolKind::plain || std::ranges::count(specials_, piece.id) > 0;
        if (!known) specials_.push_back(piece.id);
    }
    return rest;
}

void Reel::scrollTo(double cells) {
    scrolled_ = cells;
    strip_.setPosition({0, -cells * cellHeight_});

    while (laidUpTo_ < cells + rows_ + 0.5) {
        if (std::ssize(loop_) < std::max(motion_.col_num, 1)) loop_.push_back(symbols_.filler(specials_));
        loopPlace_ = (loopPlace_ + 1) % loop_.size();
        append(std::ssize(loop_) < motion_.col_num ? loop_.back() : loop_[loopPlace_]);
    }
    const double mayReturn = (motion_.down_dis + motion_.up_dis) / cellHeight_;
    while (laid_.front()->piece.bottom + laid_.front()->piece.cells < cells - mayReturn) {
        laid_.front()->removeFromParent();
        laid_.pop_front();
    }
}

Sprite* Reel::symbolAt(int row) const {
    const long rest = std::lround(scrolled_);
    const long place = rest + rows_ - row;
    for (Symbol* symbol : laid_) {
        const int bottom = symbol->piece.bottom;
        const int top = bottom + symbol->piece.cells;
        if (bottom <= place && place < top && top > rest && bottom < rest + rows_) return symbol;
    }
    return nullptr;
}

void Reel::refresh() {
    resetScales();
    for (Symbol* symbol : laid_) symbol->setImage(symbol->piece.image).setVisible(true);
}

void Reel::resetScales() {
    for (Symbol* symbol : laid_) {
        symbol->stopAll();
        symbol->setScale(1);
    }
}

}  // namespace glim
