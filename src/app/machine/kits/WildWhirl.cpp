/*
 * Empties the board row by row, sends the wilds round the middle and on to their cells, then swaps
 * them for real symbols and flies the others in. `executeSpecialEvent` awaits these stages in
 * turn, since each builds on the last: `randWildArray_` holds the whirling wilds until `fillBoard`
 * dismisses them, and the reels' own symbols stay hidden until a wild or a flyer takes its place.
 */
#include "app/machine/kits/WildWhirl.h"

#include <fmt/format.h>

#include <numbers>
#include <set>

#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr Seconds flydura = 2s;  // one turn of the circle
constexpr Seconds toCell = 0.6s;
constexpr double radiusInCells = 1.3;
constexpr double flyInSpeed = 1500;

}  // namespace

Task WildWhirl::executeSpecialEvent() {
    for (int row = 1; row <= reels_.grid().rownum; ++row) {
        for (int col = 1; col <= reels_.grid().colnum; ++col) reels_.setAElementVisible({col, row}, false);
        co_await wait(0.1s);
    }
    co_await wait(0.1s);
    co_await toGenWilds();
    co_await wait(0.5s);
    co_await fillBoard();
}

// Ends when the last wild leaves the circle.
Task WildWhirl::toGenWilds() {
    for (const Cell cell : randWild_) {
        co_await wait(0.3s);
        genWild(reels_.grid().center(cell) + reels_.grid().nudge(cell.col));
    }
    // Three wilds set off at 0.3s, 0.6s and 0.9s; one more turn of 2s brings the last to the end
    // of its circle at 2.9s.
    if (!randWild_.empty()) co_await wait(flydura);
}

void WildWhirl::genWild(Vec2 pos) {
    if (!style_.sound.empty()) musicPlay().playThemeSound(style_.sound);
    const Vec2 centerpos = reels_.grid().columnCenter(3);
    const double radius = radiusInCells * reels_.grid().cell.width;
    // The angle from the middle to the wild's own cell. A full turn from there ends on the same
    // angle, so the wild leaves the circle straight towards or away from its cell without a jump.
    const double start = std::atan2(pos.y - centerpos.y, pos.x - centerpos.x);

    Node& wild = randWildArray_.add(play(style_.wild, *this, centerpos)).setScale(0);
    const auto orbit = [=, &wild](double share) {
        const double angle = start + 2 * std::numbers::pi * share;
        wild.setPosition(centerpos + Vec2{std::cos(angle), std::sin(angle)} * radius);
        // Grows from nothing to 0.7 over the circle; the flight to the cell adds the rest, up to
        // 1.
        wild.setScale(0.7 * share).setRotation(360 * share);
    };
    wild.tween()
        .animate(flydura, orbit)
        .moveTo(pos, toCell)
        .with()
        .rotateBy(360, toCell)
        .with()
        .scaleTo(1, toCell);
}

Task WildWhirl::fillBoard() {
    randWildArray_.dismissAll();
    for (const Cell cell : randWild_) {
        // The frame is changed while the decoy is still hidden, so the decoy does not show.
        reels_.setAElementSpriteFrame(cell, fmt::format("{}.png", style_.wildId));
        reels_.setAElementVisible(cell, true);
    }

    // The symbols fly back over the machine, uncut by the reel window, as the wilds whirled.
    std::set<const Sprite*> sent;  // a tall symbol flies once, and whole
    for (int row = 1; row <= reels_.grid().rownum; ++row) {
        for (int col = 1; col <= reels_.grid().colnum; ++col) {
            const Cell cell{col, row};
            if (std::ranges::count(randWild_, cell) > 0) continue;
            Sprite* const symbol = reels_.symbolAt(cell);
            // The null test comes first, so an empty cell adds nothing to `sent`. A symbol found
            // again under another of its cells fails the insert and gets no second flyer.
            if (symbol && sent.insert(symbol).second)
                flyIn(*symbol, symbolCenter(reels_, cell) + Vec2{0, style_.landingLift});
            // Also waited for a cell that sends nothing, unless it is a wild's: 15 cells with 3
            // wilds take 1.2s.
            co_await wait(0.1s);
        }
    }
    co_await wait(style_.afterFill);
}

void WildWhirl::flyIn(Sprite& symbol, Vec2 place) {
    const ReelGrid& grid = reels_.grid();
    // Any point within the grid's rectangle, drawn afresh for each symbol.
    const Vec2 from = grid.origin + Vec2{dice().real(0, grid.colnum * grid.cell.width),
                                         dice().real(0, grid.rownum * grid.cell.height)};
    // A steady speed rather than a steady time: 750 units take 0.5s, so near symbols land sooner.
    const Seconds flight{(place - from).length() / flyInSpeed};

    // The flyer shows the symbol as it lands: the result may already be on show, and clearing its effects
    // stops the reels' own tweens.
    const Handle<Sprite> landing(symbol);
    Node& flyer = addChild<Sprite>(0, symbol.image().name, from).setScale(0).setRotation(style_.flyInTurn);
    flyer.tween()
        .moveTo(place, flight)
        .with()
        .scaleTo(1, flight)
        .with()
        .rotateTo(0, flight)
        .call([landing] {
            // The handle is tested because the symbol may be gone by the time its flyer arrives.
            if (landing) landing->setVisible(true);
        })
        .remove();
}

}  // namespace glim
