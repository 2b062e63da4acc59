#include "app/theme1013/TokenGameLayer.h"

#include "app/machine/FeaturePopup.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1013/Descriptor.h"
#include "platform/core/Runtime.h"

namespace glim::theme1013 {
namespace {

const Animation closed{"1013_extract_effect_item_anim_1", "1013_extract_effect_item_actve_1"};
const Animation opening{"1013_extract_effect_item_anim_1", "1013_extract_effect_item_actve_2"};
constexpr Vec2 step{196, -142};  // from one stall to the next along a row, and down a column
constexpr Seconds countTime = 1.6s;
// A pick's value lies under its opening curtain, which uncovers it; the others' stand over theirs at once.
constexpr int curtainDepth = 4;

// Four stalls a row, three rows from the top; the first stands where the layout marks it.
PickBoardStyle stallsFrom(Vec2 first, std::vector<Coins> others) {
    PickBoardStyle style{.closed = closed,
                         .itemSize = {176, 128},
                         .release = ScriptedPick::Release::anywhere,
                         .opening = opening,
                         .openingDepth = curtainDepth,
                         .digits = smallDigits,
                         .prizeScale = 0.5,
                         .prizeOffset = {0, -35},
                         .plainPrizes = true,
                         .others = std::move(others),
                         .othersRepeat = true,
                         .otherTint = {},  // grey, as their stalls
                         .otherPrizeDepth = curtainDepth,
                         .othersSound = "bonus_fp",
                         // The others open a second after the last curtain has.
                         .beforeOthers = Armature(closed.name).duration(opening.movement) + 1s,
                         .otherStep = 0s,
                         .afterOthers = 3s};
    for (int stall = 0; stall < TokenGameLayer::stalls; ++stall) {
        style.places.push_back(first + Vec2{step.x * (stall % 4), step.y * (stall / 4)});
        style.faces.push_back(fmt::format("1013_extract_item_{}.png", dice().between(1, 6)));
    }
    return style;
}

}  // namespace

TokenGameLayer::TokenGameLayer(std::vector<Coins> others)
    : FeatureScreen(Beneath::live),
      layout_(addChild<Layout>(0, "theme1013_minigame")),
      board_(layout_.node("bg_img").addChild<PickBoard>(
          1, stallsFrom(layout_.node("grid_1").position(), std::move(others)))),
      total_(layout_.label("win_label")),
      picksLeft_(layout_.label("timer_label")),
      shown_(*this, [this](Coins sum) { total_.setText(atlasText(sum)); }) {
    layout_.node("grid_1").removeFromParent();
    shown_.set(0);
    board_.countWith([this](Coins from, Coins to) { return count(from, to); });
    board_.counted.listen(*this, [this](Coins, int left) { picksLeft_.setText(std::to_string(left)); });
    musicPlay().playBonusMusic();
}

Task TokenGameLayer::play(std::vector<Coins> picks) {
    const int count = static_cast<int>(picks.size());
    picksLeft_.setText(std::to_string(std::min(count, stalls)));
    co_await board_.play(std::move(picks), count);
}

Task TokenGameLayer::count(Coins from, Coins to) {
    musicPlay().playThemeSound("bonus_fp");
    musicPlay().playThemeSound("bonus_fp", 1s);
    shown_.set(from);
    co_await shown_.countTo(to, countTime, gameFrameRate);
}

}  // namespace glim::theme1013
