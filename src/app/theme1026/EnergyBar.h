// The meter beside the reels that the bonus symbols fly into. It only shows the server's energy, 0 to 100.
#pragma once

#include "platform/scene/Sprite.h"
#include "platform/ui/Label.h"

namespace glim::theme1026 {

class EnergyBar : public Node {
public:
    EnergyBar();

    // Above 100 shows as full.
    void updateEngPercentage(int num);
    int shown() const { return shown_; }
    // Where a flying symbol lands, in its parent's coordinates.
    Vec2 target() const { return position(); }

private:
    ProgressBar& bonusbar_;
    Label& bonusLabel_;
    int shown_ = 0;
};

}  // namespace glim::theme1026
