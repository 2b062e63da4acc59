/*
 * Builds the column's nodes and sets its readings. The bar, count, pool and effect are children of
 * the backdrop and are hidden with it, but the front piece hangs on the machine itself and has to
 * be hidden separately.
 */
#include "app/theme1025/PowerColumn.h"

#include "app/publicdata/Constants.h"

namespace glim::theme1025 {
namespace {

// Plain, on the column's dark well.
TextStyle countStyle() {
    return {.size = 15, .color = Color::rgb(255, 255, 254), .align = Align::left};
}

}  // namespace

// backdrop_ must stay the first member, because the label, effect, bar and pool are created as its
// children.
PowerColumn::PowerColumn(Node& machine)
    : backdrop_(
          machine.addChild<Sprite>(SlotZorder::bg, "1025_power_left.png", Vec2{screenCenter().x - 440, 350})),
      front_(machine.addChild<Sprite>(SlotZorder::resultLineDepth + 1, "1025_power_up.png",
                                      Vec2{screenCenter().x - 446, 319})),
      label_(backdrop_.addChild<TtfLabel>(3, "0", countStyle())),
      powerEff_(backdrop_.addChild<Armature>(5, "1025_power_effect")),
      progress_(backdrop_.addChild<ProgressBar>(0, "1025_power_body.png")),
      betpoolLable_(backdrop_.addChild<GlyphLabel>(0, "0", "1025_power_number.png", Size{14, 20})) {
    label_.setName("power_count").setPosition({28, 153}).setScale({0.8, 1});
    powerEff_.setVisible(false);
    progress_.setName("power_bar").setAnchor({0, 0}).setPosition({56, 25});
    progress_.setVertical(true);
    betpoolLable_.setName("power_pool").setPosition({77, 315});
}

void PowerColumn::charge(int engNum, Coins betPool) {
    progress_.setPercent(engNum * 100.0 / fullPower);
    label_.setText(std::to_string(engNum));
    betpoolLable_.setText(std::to_string(betPool));
    powerEff_.setVisible(true);
    // The effect is placed by the same share as the fill: a count of 25 gives 50 percent and half
    // the bar's height.
    powerEff_.setPosition({65, engNum * progress_.size().height / fullPower});
    powerEff_.play("1025_power_effect_hit");
}

void PowerColumn::showEmpty() {
    progress_.setPercent(0);
    label_.setText("0");
    betpoolLable_.setText("0");
}

}  // namespace glim::theme1025
