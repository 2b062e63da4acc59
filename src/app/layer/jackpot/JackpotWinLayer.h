// The window for the player's own jackpot. Collecting also posts a message about it.
#pragma once

#include "app/layer/play/RewardWindow.h"
#include "platform/core/Json.h"

namespace glim {

struct JackpotWin {
    Coins coin;  // the balance after it
    Coins winJackPot;
    std::string picture;

    // Throws JsonError.
    static JackpotWin parse(const Json& param);
};

class JackpotWinLayer : public RewardWindow {
public:
    JackpotWinLayer(int themeId, const JackpotWin& win);

    // Showing the coins is up to the scene, which outlasts the window.
    Event<> collected;

private:
    void collectAndShare(int themeId);

    std::string message_;
};

}  // namespace glim
