#include "app/theme1021/BonusGameLayer.h"

#include "app/machine/ReelView.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1021/Descriptor.h"

namespace glim::theme1021 {
namespace {

constexpr Vec2 hub{-200, 0};  // from the screen's centre
constexpr Vec2 under{-200, -200};

class BonusGameLayer : public PrizeWheel {
public:
    BonusGameLayer();

private:
    WheelMotion motionTo(int sector) const override;
    void showPrize(Coins prize) override;
};

}  // namespace

BonusGameLayer::BonusGameLayer()
    : PrizeWheel({.disk = "1021_turntable.png",
                  .hub = hub,
                  .spin = {.layout = "1021_ui_btn_spin",
                           .control = "1021_ui_btn_spin",
                           .still = "1021_ui_but_spin_up.png",
                           .place = screenCenter() + under,
                           .depth = 2,  // under the wheel's front
                           .stillDepth = 12},
                  .prizeShown = 2s}) {
    addChild<Sprite>(-1, "blackbg.png", screenCenter());
    addChild<Sprite>(0, "1021_turntable_info.png", screenCenter() + Vec2{270, 0});
    addChild<Sprite>(2, "1021_turntable_front.png", screenCenter() + hub);
    glim::play({"1021_turntable_anim", "1021_turntable_anim_active"}, *this, screenCenter() + Vec2{-201, 120},
               3);
    musicPlay().playBonusMusic();
}

WheelMotion BonusGameLayer::motionTo(int sector) const {
    return crawlOnto(restAngle(sector));
}

// The panel takes the place of the spent button.
void BonusGameLayer::showPrize(Coins prize) {
    for (const auto& child : children())
        if (child->name() == "1021_ui_but_spin_up.png") child->removeFromParent();
    addChild<Sprite>(9, "1021_turntable_total.png", screenCenter() + under);
    addChild<GlyphLabel>(10, std::to_string(prize), prizeDigits.image, prizeDigits.cell)
        .setName("openNumLabel")
        .setPosition(screenCenter() + Vec2{-200, -210})
        .setScale(0.75);
}

PrizeWheel& addWheel(Node& parent, int depth) {
    return parent.addChild<BonusGameLayer>(depth);
}

}  // namespace glim::theme1021
