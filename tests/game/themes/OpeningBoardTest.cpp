// The board that a theme's reels stand on when the player walks in is the first thing seen of it: every
// symbol in the window stands there whole, and no two cover one another.
#include "platform/reels/Reel.h"
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct OpeningBoard : PlayTest, testing::WithParamInterface<int> {};

const Reel* reelOf(const Node* node) {
    for (; node; node = node->parent())
        if (const auto* reel = dynamic_cast<const Reel*>(node)) return reel;
    return nullptr;
}

TEST_P(OpeningBoard, ShowsItsSymbolsWholeAndApart) {
    startIn(GetParam());
    const SlotReelWidget& widget = reels();
    const ReelGrid& grid = widget.grid();
    const Rect cells =
        widget.toScreen()(Rect{grid.origin, {grid.colnum * grid.cell.width, grid.rownum * grid.cell.height}});
    constexpr double slack = 1;

    std::map<const Reel*, std::vector<Rect>> columns;
    for (const Node* node : drive::shownNodes()) {
        const Reel* reel = reelOf(node);
        if (!reel || !dynamic_cast<const Sprite*>(node)) continue;
        const Rect box = node->screenBox();
        if (box.top() > cells.bottom() + slack && box.bottom() < cells.top() - slack)
            columns[reel].push_back(box);
    }
    ASSERT_EQ(std::ssize(columns), grid.colnum);

    for (auto& [reel, shown] : columns) {
        SCOPED_TRACE(fmt::format("the column at x {}", reel->screenBox().center().x));
        std::ranges::sort(shown, {}, &Rect::bottom);
        for (const Rect& box : shown) {
            EXPECT_GE(box.bottom(), cells.bottom() - slack) << "cut by the window's bottom";
            EXPECT_LE(box.top(), cells.top() + slack) << "cut by the window's top";
        }
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_LE(shown[i - 1].top(), shown[i].bottom() + slack) << "two symbols in one cell";
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, OpeningBoard, testing::Range(1001, 1027), testing::PrintToStringParamName());

}  // namespace
}  // namespace glim::test
