#include "app/theme1012/Machine.h"

#include "app/machine/kits/WildWhirl.h"
#include "app/theme1012/Descriptor.h"
#include "app/theme1012/TurnableGame.h"
#include "platform/core/Runtime.h"

namespace glim::theme1012 {
namespace {

// Each symbol sets off nearly a whole turn back, and lands 6 points above its cell.
const WhirlStyle refillStyle{.wild = wildFigure,
                             .wildId = WildId,
                             .sound = "wild_d",
                             .landingLift = 6,
                             .flyInTurn = -350,
                             .afterFill = 0.5s};

}  // namespace

// Only a paid spin refills the board, and its result names the cells. The reels stop on plain decoys where
// the wilds will land; cells off the board are left out.
void Machine::readReply(SpinReply& reply) {
    Outcome& paid = reply.spins.front();
    refills_ = spinKind() == SpinKind::paid && paid.result["isRestEle"].integer(0) > 0;
    for (Outcome& spin : reply.spins) spin.dhWildPos.clear();
    if (!refills_) return;
    paid.dhWildPos = parseCells(paid.result["dhWildPos"], paid.board);
    for (const Cell cell : paid.dhWildPos) paid.board[cell] = {dice().between(firstLowId, lastDecoyId)};
}

Task Machine::onReelsAtRest() {
    if (!refills_) {
        co_await SlotMachineLayer::onReelsAtRest();
        co_return;
    }
    for (const Cell cell : outcome().dhWildPos) outcome().board[cell] = {WildId};
    auto& refill = untilNextSpin(
        addChild<WildWhirl>(SlotZorder::effectDepth, reels(), refillStyle, outcome().dhWildPos));
    co_await refill.executeSpecialEvent();
}

Coins Machine::readBonus(const Json& result) {
    winnum_ = parseAmount(result["winBonusAward"]["betNum"]);
    setBonusBase(winnum_);
    return parseAmount(result["winTotleBet"]);
}

Task Machine::playBonusGame() {
    auto& game = onOverlay<TurnbaleGame>(99);
    co_await game.play(winnum_);
    game.removeFromParent();
}

}  // namespace glim::theme1012
