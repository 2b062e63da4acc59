// What a machine is played for, and the messages that go with it.
#pragma once

#include <cstdint>

namespace glim {

class NetManager;
struct RoundRequest;

struct PlayMode {
    static const PlayMode coins;
    static const PlayMode gambler;

    const char* machineModule;
    const char* spinMessage;
    void (NetManager::*requestSpin)(int themeId, std::int64_t betNum, int act, RoundRequest which);
    // Else for a score: the player cannot stop the reels, no win is a big one, and none is collected.
    bool forCoins;
};

}  // namespace glim
