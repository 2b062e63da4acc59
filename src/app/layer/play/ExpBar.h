// The experience side of the HUD: the bar, its two labels, and the stars that fly to it. The stars are this
// node's children, so it belongs above the HUD.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

struct Experience {
    int level = 1;
    std::int64_t exp = 0;
    std::int64_t needExp = 1;  // what fills this level
};

class ExpBar : public Node {
public:
    explicit ExpBar(Layout& hud);

    int level() const { return shown_.level; }
    int targetLevel() const { return target_.level; }
    bool filling() const { return fill_.active(); }

    // Shows where the player stands on entering.
    void reset(Experience now);
    // Fills towards a reply's values; a level of 0 means the present one. The bet sets the number of stars.
    void toUpdateExp(Experience target, Coins totalBet);
    // Ends the fill at its target.
    void finish() { reset(target_); }

private:
    void step(std::int64_t stepWithinLevel);
    void enterTargetLevel();
    void sendStars(Coins totalBet);
    void showProgress();

    Node& bar_;
    Label& percentLabel_;
    Label& levelLabel_;
    Experience shown_;
    Experience target_;
    bool inNewLevel_ = false;
    Job fill_;
};

// The glow that rides on the end of the bar as it grows.
class Exp_Progress_Anim : public Layout {
public:
    Exp_Progress_Anim(Vec2 from, double toX);
};

}  // namespace glim
