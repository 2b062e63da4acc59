/*
 * Draws the energy as a vertical bar with its number above, and remembers the value shown.
 */
#include "app/theme1026/EnergyBar.h"

#include <algorithm>

#include "app/theme1026/Descriptor.h"

namespace glim::theme1026 {
namespace {

constexpr int fullEnergy = 100;

}  // namespace

EnergyBar::EnergyBar()
    : bonusbar_(addChild<ProgressBar>(0, "1026_bg_energy_2.png")),
      bonusLabel_(addChild<GlyphLabel>(1, "0", barDigits.image, barDigits.cell)) {
    addChild<Sprite>(-1, "1026_bg_energy_1.png");
    bonusbar_.setVertical(true);
    bonusbar_.setPercent(0);
    addChild<GlyphLabel>(1, "100", barDigits.image, barDigits.cell).setPosition({-3, 79});
    bonusLabel_.setPosition({-3, 103}).setName("bonusLabel");
}

void EnergyBar::updateEngPercentage(int num) {
    // Machine counts up from this clamped value: at 40, with 42 from the server, three landings
    // show 41, 42, 42.
    shown_ = std::clamp(num, 0, fullEnergy);
    bonusbar_.setPercent(shown_);
    bonusLabel_.setText(std::to_string(shown_));
}

}  // namespace glim::theme1026
