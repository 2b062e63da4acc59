/*
 * Plays sound through SDL's disk driver, which writes the output to a file, and measures the
 * samples found there. The fixture bakes a short pure tone and points SDL at the tape before a
 * test creates its Audio, since the driver is chosen when the device is opened. The tests then
 * start or stop something, wait for a second of fresh output and check its peak and smoothness.
 * The global fault list is shared between tests, so it is cleared after each.
 */
#include <cstring>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Faults.h"
#include "platform/core/Units.h"
#include "platform/storage/Files.h"
#include "platform/storage/SearchPath.h"
#include "tests/support/TempDir.h"
#include "tools/bake/sound/Mp3.h"

namespace glim {
namespace {

using bake::sound::sampleRate;

// The sound device is a file, so that the tests hear what a player would.
class AudioTest : public testing::Test {
protected:
    static constexpr double amplitude = 0.5;
    // The phase that a 300 Hz tone gains from one sample to the next.
    static constexpr double turn = bake::sound::tau * 300 / sampleRate;

    AudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        path.add(dir.path());
        // A quarter of a second holds 300 / 4 = 75 whole cycles, so the end meets the beginning
        // without a jump. It is also short enough for one second of listening to cross the seam
        // several times.
        bake::sound::Wave tone(sampleRate / 4);
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = amplitude * std::cos(turn * i);
        writeFile(dir.path() / "tone.mp3", bake::sound::encodeMp3({tone, tone}, true));
    }
    ~AudioTest() override { faults() = {}; }

    // One second of the left channel, from a moment after now.
    std::vector<float> listen() const {
        constexpr size_t frame = 2 * sizeof(std::int16_t), second = sampleRate * frame;
        // The extra quarter second passes over sound that was on its way before the call.
        const size_t start = std::filesystem::file_size(tape) + second / 4;
        while (std::filesystem::file_size(tape) < start + second) std::this_thread::sleep_for(5ms);
        const std::string bytes = *readFile(tape);
        std::vector<float> heard;
        for (size_t at = start; at < start + second; at += frame) {
            std::int16_t sample;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            heard.push_back(sample / 32768.f);
        }
        return heard;
    }

    void expectSteadyTone(double volume) const {
        const auto heard = listen();
        EXPECT_NEAR(bake::sound::peakOf(heard), amplitude * volume, 0.04);
        // Any two samples of a pure tone foretell the next; a gap or a click does not follow.
        double surprise = 0;
        // For a pure tone x[i] = 2cos(turn) * x[i-1] - x[i-2], at whatever volume. A sudden step
        // of 0.01 shows up as a surprise of 0.01, five times the limit; silence gives 0.
        for (size_t i = 2; i < heard.size(); ++i) {
            surprise =
                std::max(surprise, std::abs(heard[i] - 2 * std::cos(turn) * heard[i - 1] + heard[i - 2]));
        }
        EXPECT_LT(surprise, 0.002);
    }

    // Declared before `tape`, whose path is built from it.
    test::TempDir dir;
    std::filesystem::path tape = dir.path() / "tape.raw";
    SearchPath path;
};

TEST_F(AudioTest, BakedMusicLoopsWithoutASeam) {
    Audio engine(Audio::Output::device);
    engine.setMusicVolume(0.5);
    engine.playMusic("tone.mp3");
    expectSteadyTone(0.5);
    engine.stopMusic();
    expectSteadyTone(0);
}

TEST_F(AudioTest, AnEffectLoopsWithoutASeamUntilItsOwnHandleIsStopped) {
    Audio engine(Audio::Output::device);
    const EffectHandle over = engine.playEffect("tone.mp3");
    // Takes more than a second, by which time the quarter-second effect has ended and freed its
    // channel.
    listen();
    const EffectHandle loop = engine.playEffect("tone.mp3", Audio::Repeat::loop);
    engine.stopEffect(over);  // its channel now carries the loop
    expectSteadyTone(1);
    engine.stopEffect(loop);
    expectSteadyTone(0);
}

TEST_F(AudioTest, ReportsAbsentAndDamagedFilesWithOrWithoutADevice) {
    writeFile(dir.path() / "junk.mp3", "<html>not found</html>");
    writeFile(dir.path() / "empty.mp3", "");
    for (const char* driver : {"disk", "no such driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        faults() = {};
        Audio engine(Audio::Output::device);
        // A file that is only preloaded must not be reported, though it is absent.
        engine.preload("never played.mp3");
        for (const char* name : {"tone.mp3", "absent.mp3", "junk.mp3"}) engine.playEffect(name);
        engine.playMusic("empty.mp3");
        // Matched in order: the names come sorted, not in the order they were played.
        EXPECT_THAT(faults().missing, testing::ElementsAre("absent.mp3", "empty.mp3", "junk.mp3")) << driver;
    }
}

}  // namespace
}  // namespace glim
