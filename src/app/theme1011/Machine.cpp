#include "app/theme1011/Machine.h"

#include "app/theme1011/Descriptor.h"
#include "app/theme1011/StormBackdrop.h"

namespace glim::theme1011 {

Machine::Machine() : SlotMachineLayer(describe()), home_(position()) {
    play(templeFrame, *this, {screenCenter().x, grid().origin.y + 234}, SlotZorder::wildLongDepth);
}

// Under the temple's frame and over the sky, so that the storm shows only round the temple.
void Machine::doFreeSpinEft() {
    stopFreeSpinEft();
    storm_ = &addChild<StormBackdrop>(SlotZorder::bg + 1, *this, home_);
}

void Machine::stopFreeSpinEft() {
    if (storm_) std::exchange(storm_, nullptr)->removeFromParent();
}

// A reset may have cut a shake short.
void Machine::onRoundEnd() {
    stopFreeSpinEft();
    setPosition(home_);
}

}  // namespace glim::theme1011
