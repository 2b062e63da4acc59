// The fairy family's wheel game, the prize wheel: nine sectors whose picture has the second under the
// pointer, a button that spins it once, and the prize on show for a while once it rests. A theme gives the
// art, the motion and the way its prize shows, and decorates the wheel as it opens.
#pragma once

#include <functional>

#include "app/layer/common/Wheel.h"
#include "app/machine/FeatureScreen.h"
#include "app/machine/PressOnce.h"
#include "app/machine/SlotMachineLayer.h"
#include "app/machine/kits/WheelAward.h"

namespace glim {
namespace fairy {

class BonusGameLayer : public FeatureScreen {
public:
    static constexpr int sectors = 9;

    // Nine turns, and on until the pointer shows the sector.
    static constexpr double restAngle(int sector) { return wheelRestAngle(sector, sectors, 2); }

    struct Style {
        std::string disk;  // the picture that turns, from the screen's centre
        Vec2 hub;
        int diskDepth = 0;
        double diskScale = 1;
        PressOnce spin;
        Seconds prizeShown;
        std::function<WheelMotion(int sector)> motionTo;
    };

    // Its music begins as it opens.
    explicit BonusGameLayer(Style style);

    // Waits for the player's press, however long. Ends when the prize has been on show for a while.
    Task play(WheelAward award);

    // The theme's way to show the prize once the wheel rests.
    std::function<void(Coins prize)> showPrize;

private:
    Style style_;
    Sprite& disk_;
};

}  // namespace fairy

// A machine whose bonus game is that wheel. Its screen opens as the game is asked for and waits for the reply
// without its button.
class WheelMachine : public SlotMachineLayer {
protected:
    explicit WheelMachine(Theme theme) : SlotMachineLayer(std::move(theme)) {}

private:
    // The theme's wheel, on the overlay.
    virtual fairy::BonusGameLayer& openWheel(Node& overlay) = 0;

    void onBonusRequested() final;
    Coins readBonus(const Json& result) final;
    Task playBonusGame() final;

    WheelAward award_;
    Handle<fairy::BonusGameLayer> wheel_;  // open from the request on
};

}  // namespace glim
