#include "app/theme1014/Machine.h"

#include "app/layer/play/LineNumPad.h"
#include "app/machine/ReelView.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1014/Descriptor.h"

namespace glim::theme1014 {
namespace {

constexpr Vec2 waterScale{1.6, 1};
constexpr Vec2 poolWaterScale{1.7, 1};
constexpr double poolFrameScale = 2.3;
constexpr double risesCells = 9;    // out of the window's top
constexpr Seconds cellStep = 0.1s;  // of the slide, per column and per cell
constexpr Seconds frameGrows = 0.4s;
constexpr Seconds frameShrinks = 0.3s;
constexpr Seconds waterTurns = 0.4s;

// The plates that name the thirty lines, the right one mirrored with its figures kept readable.
std::vector<LinePad> linePads(Vec2 center) {
    return {{.position = center - Vec2{432, 0},
             .lines = 30,
             .image = "1014_line_numble.png",
             .numberOffset = {0, -5},
             .captionOffset = Vec2{}},
            {.position = center + Vec2{422, 0},
             .lines = 30,
             .image = "1014_line_numble.png",
             .mirrored = true,
             .numberOffset = {20, -5},
             .captionOffset = Vec2{20, -2}}};
}

}  // namespace

// The scene is one half and its mirror; leaves hang in the top corners, and the pool lies under the reels.
Machine::Machine()
    : SlotMachineLayer(describe()),
      fg_(addChild<Sprite>(SlotZorder::fgframe, "1014_sence_side.png", Vec2{screenCenter().x, 345})),
      fg_out_(
          addChild<Sprite>(SlotZorder::effectDepth, "1014_side_supplement.png", Vec2{screenCenter().x, 330})),
      slotframe_(addChild<Sprite>(SlotZorder::fgframe, "1014_sence_inside.png", Vec2{screenCenter().x, 320})),
      water_shui_(glim::play(water, *this, {screenCenter().x, 160}, -1)) {
    const Vec2 center = screenCenter();
    const Size screen = screenSize();
    for (const bool mirrored : {false, true}) {
        addChild<Sprite>(SlotZorder::bg, "1014_sence.png", center)
            .setAnchor({1, 0.5})
            .setScale({mirrored ? -1 : 1, 1});
    }
    if (config().Device_Is_Ipad)
        addChild<Sprite>(SlotZorder::bg, "1014_backgroud_1.png", Vec2{center.x, screen.height - 76})
            .setAnchor({0.5, 1});
    const Animation leaf{"1014_leaf", "1014_leaf"};
    glim::play(leaf, *this, {0, screen.height}, 100);
    glim::play(leaf, *this, {screen.width, screen.height}, 100).setScale({-1, 1});
    water_shui_.setScale(waterScale);
    for (const LinePad& pad : linePads(center)) linepads_.push_back(&addPad(*this, pad));
}

// The reels rise out of the window; then the HUD goes, and the frame grows round the pool until it fills the
// screen.
Task Machine::enterBonus() {
    slidOut_ = true;
    gscene().counters().winbar().setWinNum(0);
    reels().moveColsUp(risesCells);
    co_await wait((grid().colnum - 1) * cellStep + risesCells * cellStep);
}

Task Machine::finishEntry() {
    showFrame(false);
    water_shui_.tween().scaleTo(poolWaterScale, waterTurns);
    fg_out_.tween().scaleTo(poolFrameScale, frameGrows);
    co_await fg_.tween().scaleTo(poolFrameScale, frameGrows);
}

Coins Machine::readBonus(const Json& result) {
    jars_ = JarOutcome::parse(result);
    setBonusBase(jars_.score());
    return jars_.winTotleBet;
}

// The jars stand over the grown frame, on the scene; the game takes itself down at its end.
Task Machine::playBonusGame() {
    musicPlay().playBonusMusic();
    co_await playGame<TokenGame>(99, jars_);
}

// The frame shrinks back and the reels come down into it; the wait counts a cell less than they travel.
Task Machine::leaveBonus() {
    water_shui_.tween().scaleTo(waterScale, waterTurns);
    fg_out_.tween().scaleTo(1, frameShrinks);
    co_await fg_.tween().scaleTo(1, frameShrinks);

    showFrame(true);
    reels().moveColsUp(-risesCells);
    co_await wait((grid().colnum - 1) * cellStep + (risesCells - 1) * cellStep);
    slidOut_ = false;
}

void Machine::showFrame(bool shown) {
    slotframe_.setVisible(shown);
    for (Node* pad : linepads_) pad->setVisible(shown);
}

// A round that is abandoned on the way, wherever a slide stood, leaves the machine as it was built; the reset
// has already put the reels back in their window.
void Machine::onRoundEnd() {
    if (!std::exchange(slidOut_, false)) return;
    for (Node* node :
         {static_cast<Node*>(&fg_), static_cast<Node*>(&fg_out_), static_cast<Node*>(&water_shui_)})
        node->stopAll();
    restoreLook();
}

void Machine::restoreLook() {
    fg_.setScale(1);
    fg_out_.setScale(1);
    water_shui_.setScale(waterScale);
    showFrame(true);
}

}  // namespace glim::theme1014
