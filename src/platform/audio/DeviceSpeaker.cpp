/*
 * Plays music and effects through SDL_mixer. The opener starts audio before it builds the speaker,
 * whose destructor closes it again. Effects are decoded on other threads into a map of futures
 * keyed by path. Playing one waits for its future, then notes the handle under the channel it got,
 * which is how a later stop finds it. Music bypasses the map and is loaded on the calling thread.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <future>

#include "platform/audio/Speaker.h"
#include "platform/core/Log.h"

namespace glim {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 32;
constexpr int everyChannel = -1;
constexpr int forever = -1;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 0.3 gives 38.4, rounded to 38. Nothing is clamped
// here.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class DeviceSpeaker : public Speaker {
public:
    DeviceSpeaker() { Mix_AllocateChannels(channelCount); }

    ~DeviceSpeaker() override {
        // Music and chunks must be freed while the mixer is open, but members are destroyed only
        // after this body. Clearing the map also waits for decodes that are still running.
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const Path& file) override {
        // If loading fails, the old music is freed all the same and the result is false.
        music_.reset(Mix_LoadMUS(file.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), forever) == 0;
    }
    void stopMusic() override { music_.reset(); }
    void setMusicVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    bool playEffect(const Path& file, EffectHandle effect, Audio::Repeat repeat) override {
        // Blocks until the decode has ended. The map's future keeps owning the chunk. A failed
        // decode stays there as null, so the file keeps failing until it is unloaded.
        Mix_Chunk* chunk = load(file).get().get();
        if (!chunk) return false;
        // With every channel busy, one effect more would not be heard anyway.
        const int channel = Mix_PlayChannel(everyChannel, chunk, repeat == Audio::Repeat::loop ? forever : 0);
        // The entry stays when the sound ends and is overwritten when the channel is next used.
        if (channel >= 0) channels_.at(channel) = effect;
        return true;
    }
    void stopEffect(EffectHandle effect) override {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (channels_[channel] == effect) Mix_HaltChannel(channel);
        }
    }
    void stopAllEffects() override { Mix_HaltChannel(everyChannel); }
    void setEffectsVolume(double volume) override { Mix_Volume(everyChannel, mixerVolume(volume)); }

    void preload(const Path& file) override { load(file); }
    void unload(std::string_view prefix) override {
        // The prefix is matched against the file name alone, without its folders.
        std::erase_if(chunks_,
                      [&](auto& entry) { return entry.first.filename().string().starts_with(prefix); });
    }

private:
    // Freeing either also stops it.
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    using Chunk = std::unique_ptr<Mix_Chunk, Free>;

    // On another thread, so that preloading does not hold up the scene that asks for it.
    const std::shared_future<Chunk>& load(const Path& file) {
        auto& chunk = chunks_[file];
        // A new map entry holds an invalid future, so only the first request for a path starts a
        // decode.
        if (!chunk.valid()) chunk = std::async(std::launch::async, decode, file);
        return chunk;
    }

    static Chunk decode(const Path& file) {
        Chunk chunk(Mix_LoadWAV(file.c_str()));
        SDL_TLSCleanup();  // this thread's error text
        return chunk;
    }

    std::unique_ptr<Mix_Music, Free> music_;
    std::map<Path, std::shared_future<Chunk>> chunks_;
    std::array<EffectHandle, channelCount> channels_{};
};

}  // namespace

std::unique_ptr<Speaker> openDeviceSpeaker() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    Mix_Init(MIX_INIT_MP3);  // left to the first load, two threads could set the decoder up at once
    if (started && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0) {
        return std::make_unique<DeviceSpeaker>();
    }
    log::warn("no sound device, playing in silence: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace glim
