// The second screen of the arrow game: the arrows are shot at sixteen things in the outlaws' camp, each of
// which holds coins or more arrows.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/theme1022/ArrowBonus.h"

namespace glim::theme1022 {

class ElementLayer : public FeatureScreen {
public:
    explicit ElementLayer(ArrowBonus data);

    // Ends when the arrows, the hits or the targets have run out, and the rest have been shown.
    Task play();

private:
    Task shoot(int target, ArrowBonus::Prize prize);
    Task biubiu(int target);
    Task setYellowNumLable(int target, ArrowBonus::Prize prize);
    Task toGrayLeft(std::vector<int> missed);
    void showPrize(int target, ArrowBonus::Prize prize, bool hit);
    void showCounters();

    const ArrowBonus data_;
    Node& field_;
    Label& arrowCounter_;
    Label& scoreCounter_;
    std::vector<Sprite*> pictures_;
    Coins arrowNum_;  // the one in flight included
    Coins score_ = 0;
};

}  // namespace glim::theme1022
