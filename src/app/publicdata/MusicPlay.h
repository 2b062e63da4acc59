// Plays the game's music and effects, obeys the player's two switches, and ducks the music under effects.
#pragma once

#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Current.h"
#include "platform/core/Job.h"
#include "platform/core/Units.h"

namespace glim {

// A theme's files are named after the theme in play ("curlevel"). With sound off no effect starts or ducks.
class MusicPlay : public Current<MusicPlay> {
public:
    static constexpr double BG_MUSIC_VOLUME = 0.8;
    static constexpr double BG_SOUND_VOLUME = 1;
    // A duck that lasts until the caller fades the music back.
    static constexpr Seconds noRestore = -1s;

    // The ducked volume; the time-bonus window changes it.
    double BG_MUSIC_LOW_VOLUME = 0.3;

    void preloadAllSound();
    void preloadSoundsForTheme(int theme);
    void unloadSoundsForTheme(int theme);

    // Music that is switched off runs at volume 0, so that switching it on is heard at once.
    void playMusic(const std::string& name);
    void playThemeMusic();
    void playFreeSpinMusic();
    void playBonusMusic();
    // For a scene that leaves.
    void stopMusicAndEffects();

    // Apply the settings after they have changed.
    void toggleMusic();
    void toggleSound();

    // With `duck`, the music drops at once and fades back after that time.
    EffectHandle playSound(const std::string& name, std::optional<Seconds> duck = {});
    // Plays "<theme>_<effect>.mp3".
    EffectHandle playThemeSound(std::string_view effect, std::optional<Seconds> duck = {});
    // The same effect of another theme, which the theme in play may borrow.
    EffectHandle playThemeSound(int theme, std::string_view effect, std::optional<Seconds> duck = {});

    void playBtnEft();
    void playBuyBtnEft();
    void playColStopEft();
    void playWheelEft();

    void playLoopWinCoin();
    void stoploopCoinEft();
    void collectCoinEft();
    void stopCollectCoinEft();
    void flyCoinEft();
    void stopFlyCoinEft();

    void playLineEft();
    void stopLineEft();
    void playLineofAKindEft(int count);
    void stopLineOfAKindEft();

    // The symbol that starts the suspense, and the reel that speeds up for it.
    void playBonusThree_1stEft();
    void playBonusThreeEft();
    void stopBonusThreeEft();

    // A big win stops all effects and mutes the music until it is stopped.
    void playBgwEft();
    void stopBgwEft();
    // Silences the music, and keeps ducks and fades off it, until stopBgwEft.
    void muteMusic();

    // Timers and fades belong to the running scene and end with it.
    void turnDownMusicOnEft(Seconds interval);
    void prepareFadeMusic(double volume);

private:
    bool musicAudible() const;
    void playHeld(EffectHandle& held, const std::string& name, Seconds duck);
    void stopAndFadeBack(EffectHandle& held);

    bool muted_ = false;
    Job fade_;
    EffectHandle winCoin_{}, collectCoin_{}, flyCoin_{}, line_{}, ofAKind_{}, bigWin_{}, speedUp_{};
};

inline MusicPlay& musicPlay() {
    return MusicPlay::current();
}

}  // namespace glim
