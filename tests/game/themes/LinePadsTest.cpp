// Where each theme's line counts stand beside its reels, how large, in which colour and whether outlined, at
// both screen shapes.
#include <array>
#include <functional>

#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

using Places = std::array<Vec2, 2>;

struct PadNumbers {
    int theme;
    std::string lines;
    // The centres of the left and the right number on a screen of that size.
    std::function<Places(Vec2 center, Size screen)> at;
    double scale = 1;
    // A theme that writes the count in its own label gives its size and colours, and draws it flat unless
    // it stands on no plate.
    std::optional<double> points = {};
    std::array<Color, 2> colors = {};
    double outline = 0;
};

void PrintTo(const PadNumbers& row, std::ostream* out) {
    *out << row.theme;
}

// Either side of the screen's centre, at one height.
std::function<Places(Vec2, Size)> across(double left, double right, double fromCenterY) {
    return [=](Vec2 c, Size) {
        return Places{Vec2{c.x + left, c.y + fromCenterY}, {c.x + right, c.y + fromCenterY}};
    };
}
std::function<Places(Vec2, Size)> acrossAt(double left, double right, double y) {
    return [=](Vec2 c, Size) { return Places{Vec2{c.x + left, y}, {c.x + right, y}}; };
}
// In from the screen's edges.
std::function<Places(Vec2, Size)> inFromEdges(double inset, double fromCenterY) {
    return [=](Vec2 c, Size screen) {
        return Places{Vec2{inset, c.y + fromCenterY}, {screen.width - inset, c.y + fromCenterY}};
    };
}
std::array<Color, 2> both(int r, int g, int b) {
    return {Color::rgb(r, g, b), Color::rgb(r, g, b)};
}

const PadNumbers rows[] = {
    {1001, "30", acrossAt(-455 + 18, 450 + 18, 320 - 8), 0.8},
    {1002, "40", across(-432, 432, 0), 1, 32, both(255, 255, 250)},
    {1003, "40", across(-432, 432, 0)},
    {1004, "40", across(-485, 485, 0), 1, 24, both(255, 255, 250)},
    {1005, "50", acrossAt(-478, 478, 75 + 556 / 2 - 45), 1, 24, both(255, 251, 240)},
    {1006, "40", across(-440, 440, 30), 1, 24, {Color::rgb(252, 190, 10), Color::rgb(252, 190, 19)}},
    // 5 above the plates, which stand halfway up the frame's sides of 504.
    {1007, "40", acrossAt(-448, 448, 83 + 504 / 2 + 5), 1, 32, both(255, 255, 254)},
    {1008, "30", across(-430, 430, 10), 1, 32, both(255, 255, 254)},
    // 13 above the plaques, which hang halfway up the dashboard's sides of 620.
    {1009, "40", acrossAt(-432, 432, 75 + 620 / 2 - 12), 1, 24, both(255, 255, 254)},
    {1010, "50", across(-445, 445, -5 - 4), 0.9},
    // 43 above the middle of a wide screen, in the middle of a tablet's, with no plate: outlined to be read
    // on the frame.
    {1011, "40",
     [](Vec2 c, Size screen) {
         const double y = screen.height > 700 ? c.y : c.y + 43;
         return Places{Vec2{c.x - 433, y}, {c.x + 430, y}};
     },
     1, 18, both(255, 255, 255), 2},
    {1012, "40", acrossAt(-460 + 25, 460 + 25, 325 + 5), 0.9},
    {1013, "40", across(-442 + 20, 442 + 20, 0)},
    {1014, "30", across(-432, 422 + 20, -5)},
    {1015, "40", across(-472 + 22, 472 + 22, 12)},
    // On the edges of the frame of 920 by 610 about (cx, 320), at 0.56 of its height.
    {1016, "40", acrossAt(-460 - 5, 460 - 5 + 25, 320 - 305 + 0.56 * 610)},
    {1017, "50", inFromEdges(20, 45), 1, 32, both(255, 255, 250)},
    {1018, "30", across(-455 + 18, 450 + 18, 15 + 8), 0.8},
    {1019, "40", across(-448, 448, 34), 1, 32, both(255, 255, 254)},
    // At 0.46 of the plank's height of 104.
    {1020, "50", inFromEdges(50, (0.46 - 0.5) * 104), 1, 25, both(255, 255, 255)},
    {1021, "30", across(-427, 425, 20), 1, 24, both(255, 255, 254)},
    {1022, "50", across(-385 - 8, 480 + 10, 15 - 10), 0.8},
    // The digits' own place is the middle of the pad's picture of 116 by 162.
    {1023, "50", inFromEdges(50, 0), 0.5},
    {1024, "40", across(-250 + 2, 450 - 7, 15 + 15), 0.8},
    {1025, "25", acrossAt(-405 + 2, 405 - 7, 335 - 8), 0.8},
};

struct LinePads : PlayTest, testing::WithParamInterface<std::tuple<PadNumbers, Size>> {};

TEST_P(LinePads, StandWhereTheThemePutsThemAndLookAsItSays) {
    const auto& [row, pixels] = GetParam();
    options.pixels = pixels;
    startIn(row.theme);
    std::vector<const Label*> numbers;
    for (const Node* node : drive::shownNodes()) {
        if (node->name() == "linenum_label" || node->name() == "pad_digits")
            numbers.push_back(&dynamic_cast<const Label&>(*node));
    }
    ASSERT_EQ(numbers.size(), 2u);
    const Places expected = row.at(screenCenter(), screenSize());
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        const Label& number = *numbers[side];
        EXPECT_EQ(number.text(), row.lines);
        const Vec2 center = number.screenBox().center();
        EXPECT_NEAR(center.x, expected[side].x, 0.01);
        EXPECT_NEAR(center.y, expected[side].y, 0.01);
        EXPECT_DOUBLE_EQ(number.scale().x, row.scale);
        if (!row.points) continue;
        const TextStyle& style = dynamic_cast<const TtfLabel&>(number).style();
        EXPECT_EQ(style.size, *row.points);
        EXPECT_EQ(style.color, row.colors[side]);
        EXPECT_EQ(style.outline, row.outline);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, LinePads,
                         testing::Combine(testing::ValuesIn(rows),
                                          testing::Values(Size{1136, 640}, Size{1024, 768})),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).theme,
                                                std::get<1>(info.param).height);
                         });

}  // namespace
}  // namespace glim::test
