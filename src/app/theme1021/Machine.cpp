#include "app/theme1021/Machine.h"

#include "app/machine/ReelView.h"
#include "app/theme1021/Descriptor.h"

namespace glim::theme1021 {
namespace {

constexpr int starDepth = 10;
constexpr Vec2 backdropLift{0, 15};
const Animation glade{"1021_bg", "1021_bg_frame"};
// A glowing frame before the reels, and lightning behind them.
const Animation stormFront{"1021_bg", "1021_bg_anim_freeapina_front"};
const Animation stormBehind{"1021_bg", "1021_bg_anim_freeapina_back"};

}  // namespace

Machine::Machine() : WheelMachine(describe()) {
    play(glade, *this, screenCenter() + backdropLift, SlotZorder::bg + 1);
}

// The bar leaves out what the stars bring, until they have brought it.
void Machine::readReply(SpinReply& reply) {
    stars_ = StarExperience::hold(reply, forCoins() && spinKind() == SpinKind::paid);
}

Task Machine::onReelsAtRest() {
    if (!stars_.cells.empty()) {
        Stars& stars = gscene().overlay().addChild<Stars>(starDepth, gscene(), stars_, "1021_star.png");
        co_await untilRoundEnd(stars).doStarExpEvent(grid());
    }
    co_await SlotMachineLayer::onReelsAtRest();
}

// The storm gathers as soon as the free spins are won, and lasts until the last of them is over.
Task Machine::celebrateFreeSpins() {
    const Vec2 middle = screenCenter() + backdropLift;
    storm_.add(untilRoundEnd(play(stormFront, *this, middle, SlotZorder::bg + 1)));
    storm_.add(untilRoundEnd(play(stormBehind, *this, middle, SlotZorder::bg)));
    return SlotMachineLayer::celebrateFreeSpins();
}

void Machine::onLastFreeSpinShown() {
    storm_.dismissAll();
}

// The wheel waits for the reply without its button.
fairy::BonusGameLayer& Machine::openWheel(Node& overlay) {
    return addWheel(overlay, bonusDepth);
}

}  // namespace glim::theme1021
