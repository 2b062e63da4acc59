// Where the audio engine's sound goes: to the sound device, or nowhere.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/Audio.h"

namespace glim {

// The calls that take a file return false if it is damaged.
class Speaker {
public:
    using Path = std::filesystem::path;

    virtual ~Speaker() = default;

    virtual bool playMusic(const Path& file) = 0;
    virtual void stopMusic() {}
    virtual void setMusicVolume(double) {}

    virtual bool playEffect(const Path& file, EffectHandle effect, Audio::Repeat repeat) = 0;
    virtual void stopEffect(EffectHandle) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(double) {}

    virtual void preload(const Path&) {}
    virtual void unload(std::string_view /*prefix*/) {}
};

// Null if there is no sound device.
std::unique_ptr<Speaker> openDeviceSpeaker();
std::unique_ptr<Speaker> openSilentSpeaker();

}  // namespace glim
