#include "app/theme1004/Machine.h"

#include "app/machine/kits/WildWhirl.h"
#include "app/theme1004/Descriptor.h"
#include "platform/core/Runtime.h"

namespace glim::theme1004 {
namespace {

const WhirlStyle whirlStyle{.wild = wildFigure, .wildId = WildId, .landingLift = 6};

}  // namespace

// The frame round the reels, and the sea that moves behind them in the frame's window, a little wider than
// the cells and a little lower.
Machine::Machine() : SlotMachineLayer(describe()) {
    const Vec2 center = screenCenter();
    play({"1004_bg", "1004_bg_frame"}, *this, center + Vec2{0, 25}, SlotZorder::fgframe);
    const Rect window{grid().origin - Vec2{2, 0}, {992, 463}};
    Node& sea = addChild<RectClip>(SlotZorder::bg + 1, window);
    play({"1004_bg", "1004_bg_anim"}, sea, center + Vec2{0, 15}, 0);
}

// The server lays the whirl's wilds on the board; the reels stop on decoys there, and the whirl brings them.
void Machine::readReply(SpinReply& reply) {
    const Outcome& paid = reply.spins.front();
    whirls_ = spinKind() == SpinKind::paid && paid.result["isRestEle"].integer(0) > 0;
    for (Outcome& spin : reply.spins) {
        if (!whirls_) spin.dhWildPos.clear();
        for (const Cell cell : spin.dhWildPos) spin.board[cell] = {dice().between(firstLowId, lastDecoyId)};
    }
}

Task Machine::onReelsAtRest() {
    if (!whirls_) {
        co_await SlotMachineLayer::onReelsAtRest();
        co_return;
    }
    for (const Cell cell : outcome().dhWildPos) outcome().board[cell] = {WildId};
    auto& whirl =
        untilNextSpin(addChild<WildWhirl>(SlotZorder::effectDepth, reels(), whirlStyle, outcome().dhWildPos));
    co_await whirl.executeSpecialEvent();
}

// Above the win lines.
void Machine::onFreeSpinsBegin() {
    freeSpinBg_ = untilRoundEnd(play({"1004_bg", "1004_bg_frame_freespins"}, *this,
                                     screenCenter() + Vec2{0, 25}, SlotZorder::fgframe + 30));
}

void Machine::onLastFreeSpinShown() {
    dismiss(freeSpinBg_);
}

Coins Machine::readBonus(const Json& result) {
    shells_ = ShellOutcome::parse(result);
    setBonusBase(shells_.totalWin / std::max(1, gscene().hud().bets.curBetNum()));
    return shells_.totalWin;
}

Task Machine::playBonusGame() {
    auto& game = onOverlay<BonusGameLayer>(SlotZorder::freeSpinDepth, shells_);
    const bool big = bonusPrize().bigWin != BigWinClass::none;
    co_await game.play();
    if (big) co_await game.bubbleAway();
    game.removeFromParent();
}

}  // namespace glim::theme1004
