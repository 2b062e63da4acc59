// How a practice server is set up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace practice {

struct Options {
    std::string address = "127.0.0.1";
    int tcpPort = 0;  // 0 takes a free port
    int httpPort = 0;
    std::filesystem::path dataDir;       // where the accounts are saved; empty keeps them in memory
    std::filesystem::path resourceRoot;  // the folder that holds res/ and content/
    std::uint64_t seed = 1;
    bool unlockAll = false;
    std::string rewardKey = "practice-reward-key-01";  // signs video claims; the client holds the same text
};

}  // namespace practice
