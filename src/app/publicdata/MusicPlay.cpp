/*
 * Turns the game's sound calls into audio() requests, reading the player's two switches from
 * gameData() at each call. Effects that must be stopped later keep their handle in a member. A
 * duck lowers the music and, unless told otherwise, sets a timer that starts a fade back. Ducks
 * and fades do nothing while the music is switched off or muted_ is set, and fade_ holds the one
 * fade that may run.
 */
#include "app/publicdata/MusicPlay.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "app/publicdata/GameData.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

constexpr int fadeSteps = 30;
constexpr Seconds fadeTick = 0.033s;

constexpr std::array commonSounds = {
    "xg_kaijm.mp3", "xg_kaisc.mp3",    "xg_jing.mp3",        "gq_spin.mp3",   "gq_autospin.mp3",
    "gq_tinz.mp3",  "gq_lianxian.mp3", "gq_yingq1-loop.mp3", "gq_yingq2.mp3", "gq_sqjb.mp3",
    "gq_feijb.mp3", "ty_levelup.mp3",  "gq_free11.mp3",      "gq_free12.mp3", "gq_free13.mp3",
};

// A theme preloads those of these that it has.
constexpr std::array themeSounds = {
    "4ofakind", "5ofakind", "6ofakind", "bigwin",   "jias1",  "jias2",     "scatter", "bonus",
    "bonus_fp", "wild_d",   "yx",       "zyb",      "qipao",  "3v1_1",     "3v1_2",   "bf",
    "shandian", "pingzi",   "shiban",   "+3arrows", "suowei", "xiangling",
};

bool soundOn() {
    return gameData().getUserSetting().soundOpend;
}

bool musicOn() {
    return gameData().getUserSetting().bgMusic;
}

// The default theme is read from the store at each call, so it follows the theme in play. Theme 5
// with "spin" gives "5_spin.mp3".
std::string themeFile(std::string_view name, std::int64_t theme = store().integer(CurLevelKey)) {
    return fmt::format("{}_{}.mp3", theme, name);
}

}  // namespace

void MusicPlay::preloadAllSound() {
    for (const char* name : commonSounds) audio().preload(name);
}

void MusicPlay::preloadSoundsForTheme(int theme) {
    for (const auto effect : themeSounds) audio().preload(themeFile(effect, theme));
}

void MusicPlay::unloadSoundsForTheme(int theme) {
    // The underscore belongs to the prefix: "1" alone would also begin the file names of theme 12.
    audio().unload(fmt::format("{}_", theme));
}

void MusicPlay::playMusic(const std::string& name) {
    // The volume comes first, so that not even the first moment of switched-off music is heard.
    audio().setMusicVolume(musicOn() ? BG_MUSIC_VOLUME : 0);
    audio().playMusic(name);
}

void MusicPlay::playThemeMusic() {
    playMusic(themeFile("spin"));
}

void MusicPlay::playFreeSpinMusic() {
    playMusic(themeFile("freespin"));
}

void MusicPlay::playBonusMusic() {
    playMusic(themeFile("bonus_bj"));
}

void MusicPlay::stopMusicAndEffects() {
    muted_ = false;  // a big win that is left midway must not keep ducks and fades off the next scene's music
    audio().stopMusic();
    audio().stopAllEffects();
}

void MusicPlay::toggleMusic() {
    // A running fade does not look at the switch again, so its next tick would undo the volume set
    // here.
    fade_.cancel();
    audio().setMusicVolume(musicOn() ? BG_MUSIC_VOLUME : 0);
}

void MusicPlay::toggleSound() {
    audio().setEffectsVolume(soundOn() ? BG_SOUND_VOLUME : 0);
}

EffectHandle MusicPlay::playSound(const std::string& name, std::optional<Seconds> duck) {
    // Returning before the duck keeps the music at its level when no effect will be heard.
    if (!soundOn()) return EffectHandle::none;
    if (duck) turnDownMusicOnEft(*duck);
    return audio().playEffect(name);
}

EffectHandle MusicPlay::playThemeSound(std::string_view effect, std::optional<Seconds> duck) {
    return playSound(themeFile(effect), duck);
}

EffectHandle MusicPlay::playThemeSound(int theme, std::string_view effect, std::optional<Seconds> duck) {
    return playSound(themeFile(effect, theme), duck);
}

void MusicPlay::playBtnEft() {
    playSound("xg_kaijm.mp3");
}

void MusicPlay::playBuyBtnEft() {
    playSound("xg_kaisc.mp3");
}

void MusicPlay::playColStopEft() {
    playSound("gq_tinz.mp3");
}

void MusicPlay::playWheelEft() {
    playThemeSound("zp", 5s);
}

void MusicPlay::playLoopWinCoin() {
    if (!soundOn()) return;
    winCoin_ = audio().playEffect("gq_yingq1-loop.mp3", Audio::Repeat::loop);
    turnDownMusicOnEft(noRestore);
}

void MusicPlay::stoploopCoinEft() {
    stopAndFadeBack(winCoin_);
}

void MusicPlay::collectCoinEft() {
    playHeld(collectCoin_, "gq_sqjb.mp3", 3s);
}

void MusicPlay::stopCollectCoinEft() {
    audio().stopEffect(collectCoin_);
}

void MusicPlay::flyCoinEft() {
    playHeld(flyCoin_, "gq_feijb.mp3", 2s);
}

void MusicPlay::stopFlyCoinEft() {
    audio().stopEffect(flyCoin_);
}

void MusicPlay::playLineEft() {
    playHeld(line_, "gq_lianxian.mp3", 2s);
}

void MusicPlay::stopLineEft() {
    audio().stopEffect(line_);
}

void MusicPlay::playLineofAKindEft(int count) {
    // A count of 4 in theme 3 plays "3_4ofakind.mp3".
    playHeld(ofAKind_, themeFile(fmt::format("{}ofakind", count)), 2s);
}

void MusicPlay::stopLineOfAKindEft() {
    audio().stopEffect(ofAKind_);
}

void MusicPlay::playBonusThree_1stEft() {
    playThemeSound("jias1", 2s);
}

void MusicPlay::playBonusThreeEft() {
    if (!soundOn()) return;
    stopBonusThreeEft();
    speedUp_ = playThemeSound("jias2", noRestore);
}

void MusicPlay::stopBonusThreeEft() {
    stopAndFadeBack(speedUp_);
}

void MusicPlay::playBgwEft() {
    // With sound off the music must play on, so this returns before it is muted.
    if (!soundOn()) return;
    // Effects are stopped before the big win starts, or it would be stopped with them.
    audio().stopAllEffects();
    muteMusic();
    bigWin_ = playThemeSound("bigwin");
}

void MusicPlay::stopBgwEft() {
    // muteMusic can be called without a big win, so muted_ is tested as well as the handle.
    if (bigWin_ == EffectHandle::none && !muted_) return;
    audio().stopEffect(bigWin_);
    // This must precede the fade, which returns at once while muted_ is set.
    muted_ = false;
    prepareFadeMusic(BG_MUSIC_VOLUME);
}

void MusicPlay::muteMusic() {
    fade_.cancel();
    muted_ = true;
    audio().setMusicVolume(0);
}

void MusicPlay::turnDownMusicOnEft(Seconds interval) {
    if (!musicAudible()) return;
    audio().setMusicVolume(BG_MUSIC_LOW_VOLUME);
    // noRestore is negative and sets no timer, so the music stays low until a caller starts the
    // fade.
    if (interval >= 0s) stage().scene().after(interval, [this] { prepareFadeMusic(BG_MUSIC_VOLUME); });
}

void MusicPlay::prepareFadeMusic(double volume) {
    if (!musicAudible()) return;
    // From 0.3 to 0.8 the step is 0.5 / 30, about 0.017 every 0.033 s, so the fade takes about one
    // second.
    const double start = audio().musicVolume(), step = (volume - start) / fadeSteps;
    fade_.cancel();
    fade_ = stage().scene().every(fadeTick, [this, volume, step, now = start]() mutable {
        // The comparison follows the direction of the fade, and a step of 0 ends it on the first
        // tick. The running volume lives in the callback's own copy, which is why the lambda is
        // mutable.
        if (step == 0 || (step > 0 ? now >= volume : now <= volume)) return fade_.cancel();
        audio().setMusicVolume(now += step);
    });
}

bool MusicPlay::musicAudible() const {
    return musicOn() && !muted_;
}

void MusicPlay::playHeld(EffectHandle& held, const std::string& name, Seconds duck) {
    // With sound off, playSound would return none and overwrite the handle of an effect that may
    // still be running.
    if (soundOn()) held = playSound(name, duck);
}

void MusicPlay::stopAndFadeBack(EffectHandle& held) {
    if (held == EffectHandle::none) return;
    // The handle is emptied as it is used, so a second stop does nothing and starts no new fade.
    audio().stopEffect(std::exchange(held, EffectHandle::none));
    prepareFadeMusic(BG_MUSIC_VOLUME);
}

}  // namespace glim
