#include "app/theme1010/Machine.h"

#include "app/publicdata/MusicPlay.h"
#include "app/theme1010/Descriptor.h"

namespace glim::theme1010 {

Machine::Machine() : SlotMachineLayer(describe()) {
    play({"1010_bg", "1010_bg_frame"}, *this, screenCenter(), SlotZorder::fgframe);
}

Coins Machine::readBonus(const Json& result) {
    result_ = WheelResult::parse(result);
    return result_.totalwin;
}

// A start that is pressed before the reply is in waits for it. The wheel fills the reels' window from its
// intro on, so the side panels leave with the controls; collecting brings them back.
Task Machine::presentBonus() {
    gscene().showSidePanels(false);
    auto& game = untilRoundEnd(addChild<TurnbaleGame>(SlotZorder::bigWinDepth, grid().window()));
    const Task reply = fetchResult();
    co_await game.waitForStart();
    co_await reply;
    co_await game.turnTo(result_);

    const Hud& hud = gscene().hud();
    game.onEndGame(result_, hud.bets.curBetNum(), hud.autoSpinning());
    co_await gone(game);
}

Task Machine::fetchResult() {
    co_await requestBonus();
    musicPlay().playBonusMusic();
}

}  // namespace glim::theme1010
