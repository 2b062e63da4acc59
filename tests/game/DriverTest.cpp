/*
 * Runs text commands against a started game and reads its node tree, comparing the JSON that both
 * give back. The spin button and a line count label serve as samples of the tree.
 */
#include "tests/support/GameTest.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Player.h"

namespace glim::test {
namespace {

using DriverCommands = GameTest;

TEST_F(DriverCommands, ACommandThatCannotBeObeyedSaysWhyAndTheNextOneStillRuns) {
    start();
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no command is called jump"},
        {"wait soon", "expected seconds"},
        {"expect theme 1003", "theme is null, not 1003"},
        {"tap nothing", "nothing is not shown"},
        {"until nothing 0.1", "waited 0.1 s in vain for nothing"}};
    // A failure comes back as data, so all the lines can run in the same game; no theme has been
    // entered yet, hence the null in the third case.
    for (const auto& [line, error] : cases) {
        EXPECT_EQ(drive::execute(*game, line), Json::object({{"ok", false}, {"error", error}}));
    }
    EXPECT_EQ(drive::execute(*game, "tap 10 10").dump(), R"({"ok":true})");
}

TEST_F(DriverCommands, TheTreeNamesAButtonsControlAndSaysWhileItIsDrawnGrey) {
    start();
    game->until("btn_spin");
    // Reads the tree anew at each call, so the checks after settle see the button's new state
    // rather than a stored copy.
    const auto spin = [&] { return seen("spin_btn").at(0); };
    EXPECT_EQ(spin()["name"].text(), "btn_spin");
    EXPECT_FALSE(spin()["enabled"].boolean());
    EXPECT_TRUE(spin()["grey"].boolean());
    drive::settle(*game);
    EXPECT_TRUE(spin()["enabled"].boolean());
    EXPECT_FALSE(spin()["grey"].boolean());
}

// A new player's first machine shows its line counts in the pads' own font: white, outlined, before any
// scale.
TEST_F(DriverCommands, TheTreeGivesATrueTypeLabelsFont) {
    start();
    game->until("btn_spin");
    const Json font = seen("linenum_label").at(0)["font"];
    EXPECT_EQ(font["size"].number(), 32);
    EXPECT_EQ(font["outline"].number(), 2);
    std::vector<double> color;
    for (const Json& channel : font["color"].items()) color.push_back(channel.number());
    EXPECT_EQ(color, (std::vector<double>{255, 255, 255}));
}

}  // namespace
}  // namespace glim::test
