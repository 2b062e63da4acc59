// The windows that announce a new level and its award. They collect once: by the button, by a share's result
// or when the countdown ends.
#pragma once

#include "app/layer/common/PopupCountdown.h"
#include "app/layer/play/RewardWindow.h"

namespace glim {

class LevelUpLayer : public RewardWindow {
public:
    LevelUpLayer(int level, Coins reward, std::function<void()> onCollect = {});

protected:
    LevelUpLayer(std::string_view layoutName, int level, Coins reward, std::function<void()> onCollect);

    void collect() { close(onCollect_); }

private:
    std::function<void()> onCollect_;
};

// For a player who has linked Facebook.
class LevelUpShare : public LevelUpLayer {
public:
    LevelUpShare(int level, Coins reward, std::function<void()> onCollect = {});
};

}  // namespace glim
