// The audio engine: one looping music track and any number of effects, found by name on the search path.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Current.h"

namespace glim {

class Speaker;

// Names one playing of an effect. It is never reused, so stopping an effect that is over does no harm.
enum class EffectHandle { none };

class Audio : public Current<Audio> {
public:
    // Silence decodes nothing, but still reports absent and damaged files. It stands in for a missing device.
    enum class Output { silence, device };
    enum class Repeat { once, loop };

    explicit Audio(Output output = Output::silence);
    ~Audio();

    void playMusic(const std::string& name);
    void stopMusic();
    // Volumes run from 0 to 1.
    void setMusicVolume(double volume);
    double musicVolume() const { return musicVolume_; }

    EffectHandle playEffect(const std::string& name, Repeat repeat = Repeat::once);
    void stopEffect(EffectHandle effect);
    void stopAllEffects();
    void setEffectsVolume(double volume);
    double effectsVolume() const { return effectsVolume_; }

    // Only a hint: a file that is absent is reported when it is played.
    void preload(const std::string& name);
    // Releases every effect whose name starts so.
    void unload(std::string_view prefix);

    // The track that is playing, or "".
    const std::string& music() const { return music_; }
    // The latest effects, oldest first.
    const std::deque<std::string>& played() const { return played_; }
    int timesPlayed(std::string_view name) const;
    void forgetPlayed() { played_.clear(); }
    bool looping(std::string_view name) const;

private:
    std::unique_ptr<Speaker> speaker_;
    std::string music_;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    int effectsStarted_ = 0;
    std::deque<std::string> played_;
    std::map<EffectHandle, std::string> loops_;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace glim
