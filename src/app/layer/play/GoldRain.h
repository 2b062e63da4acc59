// The fountain of coins that celebrates a win. Its pictures are in the sheet "gold_anim.plist", which the
// play scene keeps open.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace glim {

class GoldRain : public Layer {
public:
    enum class Kind { big = 1, small, mega };

    explicit GoldRain(Kind kind);

    // No more coins come, and the shower goes once those in the air have landed.
    void stopBigWinGold() { runDry(); }
    void stopSmallWinGold() { runDry(); }

private:
    Task pulse(Kind kind);
    void runDry();

    Sprite& addPiece(std::string_view image, Vec2 position, int largestTenths);
    Sprite& addCoin(Vec2 position, int largestTenths, double grownScale, Seconds flight);
    void throwSmallCoin();
    void throwBigCoin();
    void throwGem();

    std::vector<std::string> coinFrames_ = frameNames("gold_f0{}.png", 1, 9);
    bool dry_ = false;
};

}  // namespace glim
