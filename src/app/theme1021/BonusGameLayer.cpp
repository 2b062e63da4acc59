/*
 * Dresses the shared prize wheel with this theme's pictures and places them around a hub 200
 * points left of the screen's centre. The wheel becomes a child of the given parent, and the
 * reference returned lets the caller go on with it. The panel for the prize is made only when the
 * wheel calls showPrize.
 */
#include "app/theme1021/BonusGameLayer.h"

#include "app/machine/ReelView.h"
#include "app/theme1021/Descriptor.h"

namespace glim::theme1021 {
namespace {

constexpr Vec2 hub{-200, 0};  // from the screen's centre
constexpr Vec2 under{-200, -200};

}  // namespace

fairy::BonusGameLayer& addWheel(Node& parent, int depth) {
    fairy::BonusGameLayer& wheel = parent.addChild<fairy::BonusGameLayer>(
        depth, fairy::BonusGameLayer::Style{.disk = "1021_turntable.png",
                                            .hub = hub,
                                            .spin = {.layout = "1021_ui_btn_spin",
                                                     .control = "1021_ui_btn_spin",
                                                     .still = "1021_ui_but_spin_up.png",
                                                     .place = screenCenter() + under,
                                                     .depth = 2,  // under the wheel's front
                                                     .stillDepth = 12},
                                            .prizeShown = 2s,
                                            .motionTo = [](int sector) {
                                                // The sector is first turned into the angle at which
                                                // the wheel rests on it, and the motion is made to
                                                // end there.
                                                return crawlOnto(fairy::BonusGameLayer::restAngle(sector));
                                            }});
    // From back to front: the backdrop at -1, the table at 0, the wheel's front at 2, its
    // animation at 3, then the panel at 9 and the digits at 10.
    wheel.addChild<Sprite>(-1, "blackbg.png", screenCenter());
    wheel.addChild<Sprite>(0, "1021_turntable_info.png", screenCenter() + Vec2{270, 0});
    wheel.addChild<Sprite>(2, "1021_turntable_front.png", screenCenter() + hub);
    glim::play({"1021_turntable_anim", "1021_turntable_anim_active"}, wheel, screenCenter() + Vec2{-201, 120},
               3);
    // The panel takes the place of the spent button.
    wheel.showPrize = [&wheel](Coins prize) {
        // The still button is found by its name, which has to match the picture given as .still
        // above.
        for (const auto& child : wheel.children())
            if (child->name() == "1021_ui_but_spin_up.png") child->removeFromParent();
        // The wheel holds this closure, so its reference to the wheel stays good for as long as
        // the closure lives.
        wheel.addChild<Sprite>(9, "1021_turntable_total.png", screenCenter() + under);
        wheel.addChild<GlyphLabel>(10, std::to_string(prize), prizeDigits.image, prizeDigits.cell)
            .setName("openNumLabel")
            .setPosition(screenCenter() + Vec2{-200, -210})
            .setScale(0.75);
    };
    return wheel;
}

}  // namespace glim::theme1021
