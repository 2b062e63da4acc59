// How the game is to be run: the command line of the game and of the driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Folders.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace CLI {
class App;
}

namespace glim {

struct Options {
    struct Server {
        std::string host;
        int tcpPort;
        int httpPort;
    };

    std::optional<Server> server;  // without one, the practice server runs inside the game
    Json settings = Json::object();
    std::filesystem::path dataDir;
    std::filesystem::path resourceRoot = builtResources();
    Size pixels{1136, 640};
    std::optional<std::uint64_t> seed;
    bool unlockAll = false;
    // A fixed step of the game's clock each frame, in place of the time that the frame took.
    std::optional<Seconds> frame;
};

// A bad option or settings file.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A whole main(): reads the command line and runs the program. What it throws becomes one line of text and
// the exit status, 2 for a UsageError.
// `declareOwn` adds options of the program's own.
int runProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<int(const Options&)>& program,
               const std::function<void(CLI::App&)>& declareOwn = {});

}  // namespace glim
