// Every scenario of every theme that has a machine, in each way of playing. A theme joins by being
// registered.
#include "app/publicdata/GameData.h"
#include "tests/support/PlayTest.h"
#include "tests/support/Vandal.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

// Forces the server's scenarios one after another in each registered theme and checks that the
// machine comes back to rest. A round forces a scenario, starts the spin that is to play it and
// lets it settle. The game is kept from round to round, so whatever one scenario leaves behind
// meets the next. One suite does this in three ways of playing; the other damages the replies and
// ends with an undamaged spin.
enum class Way { manual, autoSpin, lastAutoSpin };

class Scenarios : public PlayTest, public testing::WithParamInterface<std::tuple<int, Way>> {
protected:
    void play(const std::string& scenario, Way way) {
        game->force(scenario);
        if (way == Way::manual) {
            spin();
        } else {
            startAutoSpins(10);
            // The count left is cut to 3 or 1 only after the start, so settle() waits out a short
            // run instead of ten spins.
            scene().hud().setAutoSpins(way == Way::lastAutoSpin ? 1 : 3);
        }
        ASSERT_TRUE(scene().spinStated());
        settle();
    }
};

TEST_P(Scenarios, ComeBackToRestWithTheServersCoins) {
    const auto [theme, way] = GetParam();
    startIn(theme);
    const std::vector<std::string> scenarios = game->server().scenarios();
    // An empty list would let the loop below pass without a single spin.
    ASSERT_THAT(scenarios, testing::Contains("free"));

    for (const std::string& scenario : scenarios) {
        SCOPED_TRACE(scenario);
        ASSERT_NO_THROW(play(scenario, way));
        expectAtRest();
        EXPECT_FALSE(scene().hud().autoSpinning());
        EXPECT_FALSE(gameData().hasMissedBonus());
        EXPECT_EQ(scene().expBar().level(), game->server().level());
    }
}

class DamagedReplies : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(DamagedReplies, NeverLeaveTheMachineLocked) {
    startIn(GetParam());
    game->server().filterReplies(Vandal(GetParam(), 2));
    for (int round = 0; round < 2 * endurance(); ++round) {
        for (const std::string& scenario : game->server().scenarios()) {
            SCOPED_TRACE(scenario);
            // Server and counter get the same million before each spin, since a damaged reply may
            // have left them apart.
            game->server().setCoins(1'000'000);
            scene().counters().renewTotalCoin(1'000'000);
            game->force(scenario);
            spin();
            ASSERT_NO_THROW(settle());
        }
    }

    game->server().filterReplies({});
    scene().counters().renewTotalCoin(1'000'000);
    spin();
    settle();
    expectAtRest();
    faults().missing.clear();  // a damaged reply may well name a picture that there is none of
}

INSTANTIATE_TEST_SUITE_P(Every, DamagedReplies, testing::ValuesIn(drive::registeredThemes()),
                         testing::PrintToStringParamName());

// GoogleTest accepts only letters, digits and underscores in a case name. The enum's value is the
// index into `ways`, so both must keep the same order: (1001, Way::autoSpin) gives
// theme1001_autoSpin.
std::string caseName(const testing::TestParamInfo<Scenarios::ParamType>& info) {
    constexpr const char* ways[] = {"manual", "autoSpin", "lastAutoSpin"};
    return fmt::format("theme{}_{}", std::get<0>(info.param),
                       ways[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(Every, Scenarios,
                         testing::Combine(testing::ValuesIn(drive::registeredThemes()),
                                          testing::Values(Way::manual, Way::autoSpin, Way::lastAutoSpin)),
                         caseName);

}  // namespace
}  // namespace glim::test
