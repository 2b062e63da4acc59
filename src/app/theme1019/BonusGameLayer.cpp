#include "app/theme1019/BonusGameLayer.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/theme1019/Descriptor.h"

namespace glim::theme1019 {
namespace {

constexpr Vec2 hub{-200, 0};  // from the screen's centre
constexpr double wheelScale = 0.85;

// The panel hangs from the screen's top edge, its middle 25 below it.
GlyphLabel& prizeLabel(Node& layer) {
    Sprite& panel = layer.addChild<Sprite>(3, "1019_turntable_win.png",
                                           Vec2{screenCenter().x + hub.x, screenSize().height - 25});
    // The amount runs on from its corner, clear of the caption at the panel's left end.
    auto& label = panel.addChild<GlyphLabel>(1, "0", prizeDigits.image, prizeDigits.cell);
    label.setName("openNumLabel").setAnchor({0, 0}).setPosition({100, 5});
    return label;
}

// The four greatest prizes, from the top: the outer two lie as far beyond the inner two as the first is high.
void addBonusPic(Node& layer) {
    const char* amounts[] = {"40:000", "20:000", "10:000", "5:000"};
    std::vector<Sprite*> pictures;
    for (int i = 0; i < 4; ++i) {
        auto& picture = layer.addChild<Sprite>(3, fmt::format("1019_turntable_wheel_{}.png", i + 3));
        picture.addChild<GlyphLabel>(1, amounts[i], prizeDigits.image, prizeDigits.cell)
            .setPosition({175, 63})
            .setScale(0.5);
        pictures.push_back(&picture);
    }
    const double outer = pictures.front()->size().height + 100;
    const double heights[] = {outer, 80, -80, -outer};
    for (int i = 0; i < 4; ++i)
        pictures[i]->setPosition({screenSize().width - 160, screenCenter().y + heights[i]});
}

// Full speed until the brake, which comes half a turn earlier for the sectors that lie more than half a turn
// past the one at rest; the stepping ends near the target, and the wheel swings a little past it and back.
WheelMotion motionTo(int sector) {
    const bool farSide = (sector - 2) * 360.0 / fairy::BonusGameLayer::sectors > 180;
    return {.targetangle = fairy::BonusGameLayer::restAngle(sector),
            .brakeangle = farSide ? 2520.0 : 2700.0,
            .deceleration = 0.14,
            .speedFloor = 2,
            .stopFrom = -15,
            .overshoot = 15};
}

}  // namespace

fairy::BonusGameLayer& addWheel(Node& parent, int depth) {
    fairy::BonusGameLayer& wheel = parent.addChild<fairy::BonusGameLayer>(
        depth, fairy::BonusGameLayer::Style{.disk = "1019_turntable_wheel_2.png",
                                            .hub = hub,
                                            .diskDepth = 1,
                                            .diskScale = wheelScale,
                                            .spin = {.layout = "1019_ui_btn_spin",
                                                     .control = "1019_ui_btn_spin",
                                                     .still = "1019_turntable_ui_but_collect_up.png",
                                                     .place = screenCenter() + Vec2{-200, -280},
                                                     .depth = 12,
                                                     .stillDepth = 0},
                                            .prizeShown = 2.5s,
                                            .motionTo = motionTo});
    GlyphLabel& prize = prizeLabel(wheel);
    wheel.showPrize = [&prize](Coins won) { prize.setText(atlasText(won)); };
    wheel.addChild<Sprite>(-2, "blackbg.png", screenCenter());
    wheel.addChild<Sprite>(-1, "1019_turntable_bg.jpg", screenCenter());
    wheel.addChild<Sprite>(2, "1019_turntable_wheel_1.png", screenCenter() + hub - Vec2{0, 18})
        .setScale(wheelScale);
    addBonusPic(wheel);
    return wheel;
}

}  // namespace glim::theme1019
