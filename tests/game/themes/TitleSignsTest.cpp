// The title signs that a tablet shows over a machine make way while a pop-up of the round stands, since its
// own title would meet them, and come back once it has gone.
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct Sign {
    int theme;
    const char* image;
};

void PrintTo(const Sign& row, std::ostream* out) {
    *out << row.theme;
}

struct TitleSignOnATablet : PlayTest, testing::WithParamInterface<Sign> {
    TitleSignOnATablet() { options.pixels = {1024, 768}; }
    bool signShown() const { return spritesShown(GetParam().image) > 0; }
};

TEST_P(TitleSignOnATablet, MakesWayForTheFreeSpinPopups) {
    startIn(GetParam().theme);
    EXPECT_TRUE(signShown()) << "at rest";
    game->force("free");
    spin();
    game->until(
        "the start pop-up", [] { return drive::find("FeaturePopup"); }, 60s);
    game->wait(0.5s);
    EXPECT_FALSE(signShown()) << "under the start pop-up";
    drive::tapWhatIsAsked(*game);
    game->until(
        "the first free spin", [this] { return reels().spinning(); }, 10s);
    EXPECT_TRUE(signShown()) << "in the free spins";
    settle();
    EXPECT_TRUE(signShown()) << "after them";
}

INSTANTIATE_TEST_SUITE_P(Themes, TitleSignOnATablet,
                         testing::Values(Sign{1001, "1001_backgroud_1.png"}, Sign{1003, "1003_name.png"},
                                         Sign{1006, "1006_title.png"}, Sign{1007, "1007_name.png"},
                                         Sign{1009, "1009_title.png"}, Sign{1011, "1011_title.png"},
                                         Sign{1012, "1012_title.png"}, Sign{1022, "1022_name.png"}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

}  // namespace
}  // namespace glim::test
