// The counters of a game that is played for a score: the win box adds up every win, and the coins stand
// still.
#pragma once

#include "app/layer/play/Counters.h"

namespace glim {

class ScoreCounters : public Counters {
public:
    ScoreCounters(Node& scene, Hud& hud) : Counters(scene, hud, true) { win_.set(0); }

    void countCoinsTo(Coins) override;
    void showResultEarned(const Earned& result) override;

private:
    void clearWin() override {}
};

}  // namespace glim
