// Tells the player of a feature that was paid but cut off, and forgets it when dismissed.
#pragma once

#include "app/layer/play/RewardWindow.h"

namespace glim {

class MissedBonusLayer : public RewardWindow {
public:
    MissedBonusLayer();

private:
    void onClose();
};

}  // namespace glim
