/*
 * Draws a result's lines over the reels, then cycles through them and plays the effects of each
 * line's winning symbols. addWinLines clears the last result, copies the outcome and adds one
 * drawn line per winning line in the same order, so an index into lineArray_ also fits
 * outcome_.lines. prepareToShowLines then starts the cycle. Effect nodes go into effects_ and
 * hidden symbols into hidden_, from which clearEffects restores the reels before the next line and
 * when the result is removed.
 */
#include "app/machine/WinLines.h"

#include <fmt/format.h>

#include "app/layer/common/DrawTools.h"
#include "app/layer/play/FiveOfAKind.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr double lineWidth = 6;
constexpr double leadIn = 0.6;  // of a cell's width, on either side

// Full, bright colours that stand out on light reels and dark ones alike; the drawn edge does the rest.
constexpr std::uint32_t linePalette[] = {0xff3b3b, 0xff8a1a, 0xffe23a, 0x66ff3a, 0x1affc6,
                                         0x2ad4ff, 0x3d7bff, 0xb45cff, 0xff4fd8, 0xff5f8f};

void runFadeIn(Node& line) {
    line.setVisible(true);
    LineFadeTool::setLineOpacity(line, 0);
    LineFadeTool::runFadeIn(line, 0.5s);
}

// The name takes the id, the movement the id and the height in cells: "win_{}_{}" for id 7 over 3
// cells becomes "win_7_3". A pattern without placeholders comes through unchanged.
Animation forSymbol(const Animation& pattern, CellId id, int cells) {
    return {fmt::format(fmt::runtime(pattern.name), id),
            fmt::format(fmt::runtime(pattern.movement), id, cells), pattern.offset};
}

double byColumn(const std::vector<double>& values, int col) {
    return col >= 1 && col <= std::ssize(values) ? values[col - 1] : 0;
}

// The highest cell in the window of the symbol that covers this one.
Cell topOfSymbol(const SlotReelWidget& reels, Cell cell) {
    while (cell.row > 1 && reels.symbolAt({cell.col, cell.row - 1}) == reels.symbolAt(cell)) --cell.row;
    return cell;
}

// A symbol of one cell plays on its cell, also where the reels draw a column wholly of it as one picture.
Vec2 effectCenter(const SlotReelWidget& reels, const Board& board, Cell cell) {
    const Vec2 whole = symbolCenter(reels, cell);
    const ReelGrid& grid = reels.grid();
    const bool columnPicture = board[cell].part == 0 && grid.rownum > 1 &&
                               reels.symbolAt({cell.col, 1}) == reels.symbolAt({cell.col, grid.rownum});
    // Adding only the cell's distance from the column's centre keeps any other shift that
    // symbolCenter has put in.
    return columnPicture ? whole + grid.center(cell) - grid.columnCenter(cell.col) : whole;
}

}  // namespace

WinLines::WinLines(Node& machine, SlotReelWidget& reels, const WinStyle& style)
    : Component(machine), machine_(machine), reels_(reels), style_(style) {}

void WinLines::addWinLines(const Outcome& outcome, bool quietBanner, bool silent) {
    removeCurLines();
    outcome_ = outcome;
    if (outcome.lines.empty()) return;
    if (!silent) musicPlay().playLineEft();
    for (const WinLine& line : outcome.lines) drawLine(line);
    showBanner(quietBanner);
}

void WinLines::drawLine(const WinLine& line) {
    const Vec2 lead{leadIn * reels_.grid().cell.width, 0};
    // The line overshoots its outer cells by the lead: with cells 100 wide and centres from 50 to
    // 450, it runs from -10 to 510. The way must hold at least one cell, since front() is read
    // unchecked.
    std::vector<Vec2> points{reels_.grid().center(line.winLineWay.front()) - lead};
    for (const Cell cell : line.winLineWay) points.push_back(reels_.grid().center(cell));
    points.push_back(points.back() + lead);

    const Color color = Color::hex(linePalette[nextColour()]);
    lineArray_.emplace_back(
        machine_.addChild<Polyline>(SlotZorder::resultLineDepth, points, lineWidth, color));
    runFadeIn(*lineArray_.back());
}

// Drawn at random, but never that of the line before, so that two lines that cross can be told apart.
int WinLines::nextColour() {
    const int count = std::ssize(linePalette);
    // One value fewer is drawn once there is a last colour, and draws from that colour up move one
    // on. With ten colours and 3 the last, 0 to 8 is drawn: 2 stays 2, 3 becomes 4 and 8 becomes
    // 9.
    int drawn = dice().between(0, count - (lastColour_ < 0 ? 1 : 2));
    if (lastColour_ >= 0 && drawn >= lastColour_) ++drawn;
    return lastColour_ = drawn;
}

void WinLines::showBanner(bool quiet) {
    // max needs at least one line, which addWinLines has made sure of. A line of 7 counts as 6,
    // for the sound as for the banner.
    const int longest = std::min(6, std::ranges::max(outcome_.lines, {}, &WinLine::winLineNum).winLineNum);
    if (longest < 5) return;
    if (!quiet) musicPlay().playLineofAKindEft(longest + style_.kindSoundShift);
    using enum FiveOfAKind::EffectType;
    kindof5layer_ =
        machine_.addChild<FiveOfAKind>(SlotZorder::fiveofakindDepth, longest == 6 ? sixofakind : fiveofakind);
}

void WinLines::removeBanner() {
    if (!kindof5layer_) return;
    kindof5layer_->removeFromParent();
    musicPlay().stopLineOfAKindEft();
}

void WinLines::prepareToShowLines() {
    stopAll();
    if (!lineArray_.empty()) cycle();
}

Task WinLines::cycle() {
    // All the lines stay up for one period before the first turn. Each turn then lasts a period in
    // all: with a period of 3 s and a delay of 0.5 s, the effects start at 0.5 s and have 2.5 s.
    // The loop has no end of its own and runs until stopAll.
    co_await wait(style_.cyclePeriod);
    for (std::size_t index = 0;; index = (index + 1) % lineArray_.size()) {
        clearEffects();
        for (const auto& line : lineArray_) line->setVisible(false);
        runFadeIn(*lineArray_[index]);
        if (style_.loneLineBlinks && lineArray_.size() == 1) lineArray_[index]->tween().blink(1, 1s);

        co_await wait(style_.effectDelay);
        for (const Cell cell : onePerSymbol(reels_, outcome_.lines[index].winningCells()))
            showElementEffect(cell);
        co_await wait(style_.cyclePeriod - style_.effectDelay);
    }
}

void WinLines::showElementEffect(Cell cell) {
    const CellId id = outcome_.board[cell].id;
    // The first range that holds the id wins, so a narrow range has to stand before a wide one
    // that overlaps it.
    const auto effect = std::ranges::find_if(
        style_.effects, [id](const WinEffect& e) { return e.first <= id && id <= e.last; });
    Sprite* const symbol = reels_.symbolAt(cell);
    if (effect == style_.effects.end() || !symbol || std::ranges::count(skipped_, cell.col) > 0) return;

    const ReelGrid& grid = reels_.grid();
    const Cell top = topOfSymbol(reels_, cell);
    const int cells = effect->byHeight ? std::max(1, outcome_.board[top].part) : 1;
    // By height, the anchor is the middle of the whole symbol: 3 cells of height 100 put it (3 -
    // 1) * 100 / 2 = 100 below the top cell's centre.
    const Vec2 anchor = effect->byHeight ? grid.center(top) - Vec2{0, (cells - 1) * grid.cell.height / 2} +
                                               grid.nudge(cell.col)
                        : effect->onItsCell ? grid.center(cell) + grid.nudge(cell.col)
                                            : effectCenter(reels_, outcome_.board, cell);
    const Vec2 center = anchor + Vec2{byColumn(style_.effectNudges, cell.col), 0};
    // The animation and the overlay take both nudges, while the clip and the frame stay at the
    // centre with the first alone.
    const Vec2 nudged = center + Vec2{byColumn(style_.animationNudges, cell.col), 0};
    if (effect->animation) {
        Rect window = style_.clipToReels ? grid.window() : Rect{{}, screenSize()};
        if (effect->clip) {
            const auto [corner, size] = *effect->clip;
            // The clip is given for one cell about the centre and stretched by the height: a
            // corner at -50 and a height of 100 become -150 and 300 for 3 cells.
            window = window.intersection(
                {center + Vec2{corner.x, corner.y * cells}, {size.width, size.height * cells}});
        }
        Node& clip = effects_.add(machine_.addChild<RectClip>(style_.clipDepth, window));
        if (effect->goesWithHide) clip.tween().wait(effect->hideCell).hide();
        Armature& armature = play(forSymbol(effect->animation, id, cells), clip, nudged);
        if (!effect->then.empty()) {
            // Whatever movement ends first hands over to `then`, whose own end is ignored so that
            // it is not started again.
            armature.completed.listen(armature, [&armature, then = effect->then](const std::string& ended) {
                if (ended != then) armature.play(then);
            });
        }
    }
    if (effect->overlay) {
        Node& overlay =
            effects_.add(play(forSymbol(effect->overlay, id, cells), machine_, nudged, effect->overlayDepth));
        if (effect->goesWithHide) overlay.tween().wait(effect->hideCell).hide();
    }
    if (effect->frame) {
        Node& layer = style_.framesClipToReels
                          ? effects_.add(machine_.addChild<RectClip>(style_.clipDepth, grid.window()))
                          : machine_;
        effects_.add(play(style_.frame, layer, center)).setScale({1, style_.frameHeight});
    }
    if (effect->pulse) {
        const PulseSteps& steps = style_.pulse;
        reels_.scaleAElement(cell, steps.grow, steps.shrink, steps.settle);
    }
    if (effect->hideCell > 0s) {
        // The symbol's tween shows it again after hideCell; the handle lets clearEffects do so
        // when the line's turn is cut short.
        hidden_.emplace_back(*symbol);
        symbol->tween().hide().wait(effect->hideCell).show();
    }
}

void WinLines::clearEffects() {
    effects_.dismissAll();
    reels_.setAllElementScaleNormal();
    for (const auto& symbol : std::exchange(hidden_, {})) {
        if (symbol) symbol->setVisible(true);
    }
}

void WinLines::hideAllLines() {
    stopAll();
    musicPlay().stopLineEft();
    for (const auto& line : lineArray_) line->setVisible(false);
}

void WinLines::showAllLines() {
    for (const auto& line : lineArray_) line->setVisible(true);
}

void WinLines::fadeInAllLines() {
    for (const auto& line : lineArray_) runFadeIn(*line);
}

void WinLines::removeCurLines() {
    // The cycle must stop before the lines go, because it indexes lineArray_ and takes a remainder
    // by its size.
    stopAll();
    clearEffects();
    // Skipped columns last for one result, so skipColumn has to follow addWinLines, which comes
    // through here.
    skipped_.clear();
    for (const auto& line : std::exchange(lineArray_, {})) dismiss(line);
}

}  // namespace glim
