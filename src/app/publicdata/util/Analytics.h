// Records for the native side's analytics service.
#pragma once

#include <string>

#include "platform/core/Units.h"

namespace glim {

// Every method is static and returns nothing, so a caller cannot learn whether a record arrived.
// On Android, winCoin() and consumeCoin() report at most 2,147,483,647 coins.
class Analytics {
public:
    static void updateAccount(const std::string& pkId, const std::string& fbId, int level);
    static void winCoin(Coins coinNum, const std::string& reason);
    static void consumeCoin(int themeId, Coins coinNum);
    static void onBegin(int themeId);
    static void onQuit(int themeId);
    static void recordCostomEvent(const std::string& eventId, int level, int themeId, Coins coinNum,
                                  const std::string& eventName);
};

}  // namespace glim
