/*
 * Checks the settings window over a machine: its sound and music switches, the support mail, the
 * way to the shop, and Facebook binding. The window has to be opened with openSettings() before
 * its buttons can be tapped, and again after a restart.
 */
#include "app/publicdata/GameData.h"
#include "tests/game/shop/WindowTest.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

struct SettingsTest : WindowTest {
    SettingsTest() { startIn(1001); }

    void openSettings() {
        game->tap("option_btn");
        game->wait(0.5s);
    }
};

TEST_F(SettingsTest, TheSwitchesWorkAtOnceAndSurviveARestart) {
    openSettings();
    const std::string music = audio().music();
    // The effects begin switched on, so three taps leave them off, on and off. The click follows
    // the new state: only the tap that switches them on is heard. Forgetting earlier sounds keeps
    // each count to one tap.
    for (const int clicks : {0, 1, 0}) {
        audio().forgetPlayed();
        game->tap("sound_on_btn");
        EXPECT_EQ(audio().timesPlayed("xg_kaijm.mp3"), clicks);
        EXPECT_EQ(audio().effectsVolume(), clicks);
    }
    EXPECT_THAT(pictures("btn_music_on"), ElementsAre("but_on.png"));
    // Switching off only mutes: the same track stays current at volume 0, and on means 0.8.
    for (const double volume : {0.0, 0.8, 0.0}) {
        game->tap("music_on_btn");
        EXPECT_EQ(audio().musicVolume(), volume);
        EXPECT_EQ(audio().music(), music);
    }

    start();
    drive::goToLobby(*game);
    openSettings();
    EXPECT_THAT(pictures("btn_sound_on"), ElementsAre("but_off.png"));
    EXPECT_THAT(pictures("btn_music_on"), ElementsAre("but_off.png"));
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_THAT(audio().played(), IsEmpty());
}

TEST_F(SettingsTest, LeadsToSupportAndToTheShop) {
    openSettings();
    const std::string uid = std::to_string(gameData().getUserInfo().uid);
    EXPECT_EQ(game->text("id_label"), uid);
    game->tap("support_btn");
    EXPECT_THAT(nativeCalls("sendMail"),
                ElementsAre(Json::array({config().ServerMail, "Glimmerhall", "from user id: " + uid})));

    game->tap("buy_btn");
    EXPECT_TRUE(drive::find("ShopLayer"));
    EXPECT_FALSE(drive::find("SettingLayer"));
}

TEST_F(SettingsTest, BindsFacebookAndShowsItsReward) {
    const Coins before = game->server().coins();
    openSettings();
    game->native().outcome = Outcome::cancel;
    game->tap("facebook_btn");
    // Leaves time for a request to go out, so that finding none means something.
    game->wait(2s);
    EXPECT_THAT(requests("BindFaceBook"), IsEmpty());

    game->native().outcome = Outcome::succeed;
    game->tap("facebook_btn");
    game->until("CoinPileLayer", 3s);
    EXPECT_EQ(gameData().getUserInfo().facebookId, "100000000000001");
    EXPECT_EQ(gameData().getUserInfo().facebookName, "Pat Player");
    settle();
    EXPECT_GT(game->server().coins(), before);
    expectAtRest();
}

}  // namespace
}  // namespace glim::test
