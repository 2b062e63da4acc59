/*
 * Finds sounds by name on the search path and passes the files to a Speaker, either the device's
 * or a silent one. Beside that it keeps its own record of the music, the running loops and the
 * latest effects, which the queries answer from without asking the speaker.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/Speaker.h"
#include "platform/core/Faults.h"
#include "platform/storage/SearchPath.h"

namespace glim {
namespace {

constexpr std::size_t effectsRemembered = 512;

}  // namespace

Audio::Audio(Output output) {
    if (output == Output::device) speaker_ = openDeviceSpeaker();
    // Also covers a device that could not be opened, so the other methods use speaker_ without a
    // check.
    if (!speaker_) speaker_ = openSilentSpeaker();
}

// Defined here because unique_ptr needs the complete Speaker, which the header only declares.
Audio::~Audio() = default;

void Audio::playMusic(const std::string& name) {
    stopMusic();
    music_ = name;
    const auto file = searchPath().find(name);
    if (!file || !speaker_->playMusic(*file)) reportMissing(name);
}

void Audio::stopMusic() {
    music_.clear();
    speaker_->stopMusic();
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    speaker_->setMusicVolume(musicVolume_);
}

EffectHandle Audio::playEffect(const std::string& name, Repeat repeat) {
    // Counting starts at 1, so no handle equals EffectHandle::none, which is 0.
    const EffectHandle effect{++effectsStarted_};
    const auto file = searchPath().find(name);
    if (!file || !speaker_->playEffect(*file, effect, repeat)) reportMissing(name);

    // Recorded even if the file was missing: played() and looping() tell what was asked for.
    if (repeat == Repeat::loop) loops_[effect] = name;
    played_.push_back(name);
    // timesPlayed() therefore counts only within the last 512 effects.
    if (played_.size() > effectsRemembered) played_.pop_front();
    return effect;
}

void Audio::stopEffect(EffectHandle effect) {
    loops_.erase(effect);
    speaker_->stopEffect(effect);
}

void Audio::stopAllEffects() {
    loops_.clear();
    speaker_->stopAllEffects();
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = std::clamp(volume, 0.0, 1.0);
    speaker_->setEffectsVolume(effectsVolume_);
}

void Audio::preload(const std::string& name) {
    if (const auto file = searchPath().find(name)) speaker_->preload(*file);
}

void Audio::unload(std::string_view prefix) {
    std::erase_if(loops_, [&](const auto& loop) { return loop.second.starts_with(prefix); });
    speaker_->unload(prefix);
}

int Audio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(played_, name));
}

bool Audio::looping(std::string_view name) const {
    return std::ranges::any_of(loops_, [&](const auto& loop) { return loop.second == name; });
}

}  // namespace glim
