/*
 * Draws the meter and lights it up to a given segment. Flashes live under a node of their own, so
 * clear() can drop them all at once without touching the segments or their labels.
 */
#include "app/theme1022/PowerMeter.h"

#include <span>

#include "platform/ui/Layout.h"

namespace glim::theme1022 {
namespace {

constexpr int labelDepth = 11;

}  // namespace

PowerMeter::PowerMeter() : flashes_(addChild<Node>(labelDepth + 1)) {
    constexpr std::string_view glyphs = "00000123";
    addChild<Sprite>(0, "1022_power_left.png").setAnchor({0, 0});
    for (std::size_t k = 0; k < powerImage_.size(); ++k) {
        // The centres climb from 32 to 364.5 in steps of 47.5.
        const Vec2 center{30, 32 + 47.5 * k};
        powerImage_[k] = &addChild<Sprite>(2, "1022_power_all.png", center);
        powerImage_[k]->setName("powerImage").setVisible(false);
        addChild<GlyphLabel>(labelDepth, std::string(1, glyphs[k]), "1022_number_1.png", Size{42, 39})
            .setScale(0.7)
            .setPosition(center - Vec2{1, 0});
    }
}

// A positive power only adds light: going from 5 to 2 leaves five segments lit unless clear()
// comes between.
Task PowerMeter::showPower(int power) {
    if (power <= 0) {
        clear();
        co_return;
    }
    // A power above 8 lights all eight. Zero and less have returned already, so lit is never empty
    // and back() is valid.
    const auto lit = std::span(powerImage_).first(std::min<std::size_t>(power, powerImage_.size()));
    const Vec2 center = lit.back()->position();

    auto& flash = flashes_.addChild<Armature>(0, "1022_effect_freespin", center);
    flash.setScale({0.5, 1});
    co_await flash.play("1022_effect_freespin_hit");
    flash.removeFromParent();

    auto& charge = flashes_.addChild<Armature>(0, "1022_power_anim", center + Vec2{-2, 2});
    co_await charge.play("1022_power_hit");
    charge.removeFromParent();
    for (Sprite* segment : lit) segment->setVisible(true);
}

void PowerMeter::clear() {
    flashes_.removeAllChildren();  // which also ends a showPower that awaits one of them
    for (Sprite* segment : powerImage_) segment->setVisible(false);
}

}  // namespace glim::theme1022
