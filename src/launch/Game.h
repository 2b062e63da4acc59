// The whole game: the platform, the practice server if no other is named, and the application on top.
#pragma once

#include <memory>

#include "app/publicdata/Config.h"
#include "launch/Options.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"
#include "server/PracticeServer.h"

namespace glim {

class Entry;

class Game {
public:
    enum class Mode {
        live,     // a window, sound and the real clock
        stepped,  // none of them: the caller steps the frames and polls the practice server
    };

    // What the log says once there is something to see.
    static constexpr std::string_view firstFrameNote = "first frame shown";

    Game(const Options& options, Mode mode);
    ~Game();

    // Until the window is closed.
    void run();

    // Null when playing on another server.
    practice::PracticeServer* practiceServer() const { return server_.get(); }

private:
    void configure(const Options& options);
    void startPracticeServer(const Options& options, Mode mode, std::uint64_t seed);

    Config config_;
    SearchPath searchPath_;
    Runtime runtime_;
    HttpClient http_;
    std::unique_ptr<practice::PracticeServer> server_;
    std::unique_ptr<NativeBridge> native_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Entry> entry_;
    std::optional<Seconds> fixedFrame_;
};

}  // namespace glim
