// What stands round the reels when a theme is played for coins, and the pushes that feed it: the tournament
// panel and, in a jackpot game, the pool's title.
#pragma once

#include "platform/core/Owner.h"

namespace glim {

class JackpotTitle;
class PlayScene;
class RankSlider;
class SlotMachineLayer;
struct JackpotWin;

class SidePanels : public Component {
public:
    SidePanels(PlayScene& scene, SlotMachineLayer& sloter);

    // Hidden, both go on counting.
    void show(bool shown);

private:
    void initRankSlider();
    void initJackpotPool();
    void jackPotWinEvent(const JackpotWin& win);

    PlayScene& scene_;
    SlotMachineLayer& sloter_;
    Handle<RankSlider> rkslider_;  // goes when its tournament ends
    Handle<JackpotTitle> jptitle_;
    bool ranked_ = false;
    bool shown_ = true;
};

}  // namespace glim
