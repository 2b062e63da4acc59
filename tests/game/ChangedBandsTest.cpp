// Without a graphics card only the bands of the frame whose drawing changed are painted. Every theme is
// played through its rest, a spin, free spins, a bonus game and a mega win at both shapes, and frames along
// the way must be, to the bit, what painting the whole frame afresh gives.
#include "platform/gfx/SoftwarePainter.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

class ChangedBands : public PlayTest, public testing::WithParamInterface<std::tuple<int, Size>> {
protected:
    // Three frames in a row of every twenty are drawn: each but the first after one that was, as in play.
    void lookAlongTheWay() {
        game->afterEachFrame([this] {
            if (frames++ % 20 < 3) compare();
        });
    }

    void compare() {
        auto& painter = dynamic_cast<SoftwarePainter&>(stage().display().painter());
        stage().draw();
        const std::vector<Pixel> kept = painter.frame().pixels;
        painter.repaintEverything();
        painter.present();
        const auto& whole = painter.frame().pixels;
        if (kept == whole) return ++alike, void();
        const auto at = std::ranges::mismatch(kept, whole).in1 - kept.begin();
        ADD_FAILURE() << "frame " << frames << " differs at " << at % painter.frame().width << ", "
                      << at / painter.frame().width << " of the scene " << stage().scene().name();
    }

    int frames = 0, alike = 0;
};

TEST_P(ChangedBands, PaintWhatTheWholeFrameWould) {
    const auto [theme, shape] = GetParam();
    options.pixels = shape;
    startIn(theme);
    lookAlongTheWay();
    game->wait(3s);
    const std::vector<std::string> scenarios = game->server().scenarios();
    for (const std::string scenario : {"lose", "free", "bonus", "mega"}) {
        if (std::ranges::find(scenarios, scenario) == scenarios.end()) continue;
        SCOPED_TRACE(scenario);
        game->force(scenario);
        spin();
        settle();
        ASSERT_FALSE(HasFailure());
    }
    game->afterEachFrame({});
    EXPECT_GT(alike, 30);
}

std::string caseName(const testing::TestParamInfo<ChangedBands::ParamType>& info) {
    const auto [theme, shape] = info.param;
    return fmt::format("theme{}_{}x{}", theme, shape.width, shape.height);
}

INSTANTIATE_TEST_SUITE_P(Every, ChangedBands,
                         testing::Combine(testing::ValuesIn(drive::registeredThemes()),
                                          testing::Values(Size{1136, 640}, Size{1024, 768})),
                         caseName);

}  // namespace
}  // namespace glim::test
