/*
 * Checks how MusicPlay lowers, mutes and restores the music around effects, using an Audio that
 * notes names and volumes. Time is simulated: volumeAfter steps the stage at 60 frames a second,
 * and successive calls add up. The settings live in GameData, and a changed music setting takes
 * effect on the running music through toggleMusic.
 */
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"
#include "platform/storage/Store.h"
#include "tests/support/TempDir.h"

namespace glim {
namespace {

class MusicPlayTest : public testing::Test {
protected:
    MusicPlayTest() {
        // Set before any music starts, because the theme number becomes the prefix of the file
        // names, as in "1003_5ofakind.mp3".
        values.set(CurLevelKey, 1003);
        music.playThemeMusic();
    }
    // Only names and volumes matter here, so there are no files.
    ~MusicPlayTest() override { faults() = {}; }

    double volumeAfter(Seconds time) {
        // Rounded, since a product such as 1.9 * 60 may fall just under the whole number and lose
        // a frame.
        for (int frame = 0; frame < std::lround(time.count() * 60); ++frame) screen.update(1s / 60.0);
        return engine.musicVolume();
    }

    test::TempDir dir;
    Runtime runtime;
    SearchPath path;
    Store values{dir.path() / "store"};
    GameData data;
    Stage screen{{}};
    Audio engine;
    // Takes no arguments and comes last, so the objects above exist before it and outlive it.
    MusicPlay music;
};

TEST_F(MusicPlayTest, AnEffectDucksTheMusicWhichFadesBackInASecond) {
    music.playLineofAKindEft(5);
    EXPECT_THAT(engine.played(), testing::ElementsAre("1003_5ofakind.mp3"));
    EXPECT_EQ(volumeAfter(1.9s), 0.3);
    // 2.5 seconds in all. The fade starts at 2 and runs from 0.3 to 0.8, so halfway it is at 0.55.
    EXPECT_NEAR(volumeAfter(0.6s), 0.55, 0.02);
    EXPECT_NEAR(volumeAfter(3s), 0.8, 0.02);
}

TEST_F(MusicPlayTest, TheCountUpHoldsTheDuckUntilItStops) {
    music.BG_MUSIC_LOW_VOLUME = 0.5;
    music.playLoopWinCoin();
    EXPECT_EQ(volumeAfter(10s), 0.5);
    EXPECT_TRUE(engine.looping("gq_yingq1-loop.mp3"));
    music.stoploopCoinEft();
    EXPECT_FALSE(engine.looping("gq_yingq1-loop.mp3"));
    EXPECT_NEAR(volumeAfter(2s), 0.8, 0.02);
}

TEST_F(MusicPlayTest, ARestoreEndsWithItsScene) {
    music.playLineEft();
    // The pending restore belongs to the old scene and goes with it, so the volume stays down.
    screen.replaceScene(std::make_unique<Scene>());
    EXPECT_EQ(volumeAfter(5s), 0.3);
}

TEST_F(MusicPlayTest, SwitchedOffMusicRunsSilentlyEvenThroughAFade) {
    music.playLineEft();
    // Stops 0.3 seconds into the fade, so that the switch has to halt a rise already under way.
    volumeAfter(2.3s);
    data.updateSetting({}, false);
    music.toggleMusic();
    EXPECT_EQ(volumeAfter(1s), 0);

    music.playFreeSpinMusic();
    music.flyCoinEft();
    EXPECT_EQ(volumeAfter(4s), 0);
    data.updateSetting({}, true);
    music.toggleMusic();
    // Back at full volume at once, without a fade, and with the track that was chosen while the
    // music was off.
    EXPECT_EQ(engine.musicVolume(), 0.8);
    EXPECT_EQ(engine.music(), "1003_freespin.mp3");
}

TEST_F(MusicPlayTest, ABigWinSilencesEverythingElseUntilItIsStopped) {
    music.playLoopWinCoin();
    music.playLineEft();
    // The fade is running when the big win begins, and must not lift the mute.
    volumeAfter(2.3s);
    music.playBgwEft();
    EXPECT_FALSE(engine.looping("gq_yingq1-loop.mp3"));
    music.flyCoinEft();
    EXPECT_EQ(volumeAfter(12s), 0);
    EXPECT_EQ(engine.timesPlayed("1003_bigwin.mp3"), 1);
    EXPECT_EQ(engine.timesPlayed("gq_feijb.mp3"), 1);
    music.stopBgwEft();
    EXPECT_NEAR(volumeAfter(2s), 0.8, 0.03);
}

TEST_F(MusicPlayTest, ABigWinThatIsLeftMidwayDoesNotMuteTheNextScene) {
    music.playBgwEft();
    music.stopMusicAndEffects();
    music.playThemeMusic();
    music.playLineEft();
    // The ordinary ducked volume; a mute left over from the big win would give 0.
    EXPECT_EQ(engine.musicVolume(), 0.3);
}

TEST_F(MusicPlayTest, WithSoundOffNothingPlaysOrDucksButAMuteIsStillLifted) {
    data.updateSetting(false);
    music.playLoopWinCoin();
    music.playBonusThreeEft();
    music.playBgwEft();
    EXPECT_EQ(music.playSound("ty_levelup.mp3", 2s), EffectHandle::none);
    EXPECT_THAT(engine.played(), testing::IsEmpty());
    EXPECT_EQ(engine.musicVolume(), 0.8);

    music.muteMusic();
    // Stopping the big win must undo the mute even though, with sound off, no effect was played.
    music.stopBgwEft();
    EXPECT_NEAR(volumeAfter(2s), 0.8, 0.03);
}

}  // namespace
}  // namespace glim
