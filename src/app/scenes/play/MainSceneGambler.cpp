/*
 * Plays a fixed number of rounds without the player, then shows the result, the guess game and the
 * final result, and goes back to the lobby. The entry reply starts playGame. Each spin reply sets,
 * through onSpinReply, the result and the pause that playGame waits before its next round. A lost
 * reply restarts playGame with the rounds that are left, unless the connection is closed.
 */
#include "app/scenes/play/MainSceneGambler.h"

#include "app/layer/common/Network_Offline.h"
#include "app/layer/gambler/GamblerEndLayer.h"
#include "app/layer/gambler/GamblerGuessGame.h"
#include "app/layer/gambler/GamblerNotices.h"
#include "app/layer/play/ReadyGoLayer.h"
#include "app/publicdata/NetManager.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

constexpr Seconds beforeFirstSpin = 4.2s;
constexpr Pause afterSpin{1.1s, 0.1s};
constexpr Seconds afterFreeSpins = 0.5s;

}  // namespace

MainSceneGambler::MainSceneGambler() : PlayScene(PlayMode::gambler) {
    hud().pinFreeSpinUI(gamblerNum);
    hearThroneChanges(*this);
    netManager().registerMsg(GameConst::MSGID_TCP_CLOSED, *this, [this] { onTcpClosed(); });

    // A refused entry gets no answer.
    giveUp_ = after(ServerLink::patience, [this] { backToLobby(); });
    netManager().registerMsg<EnterReply>(GameConst::MSGID_GamblerINSLOT, *this,
                                         [this](const EnterReply& reply) {
                                             // A second entry reply must not start another game
                                             // over the running one.
                                             if (slotEntered()) return;
                                             giveUp_.cancel();
                                             initUIData(reply);
                                             addChild<ReadyGoLayer>(99);
                                             play_ = playGame(beforeFirstSpin);
                                         });
    // Asked only after the handler is registered, so the reply finds it.
    netManager().requestEnterGamblerSlot(curTheme(), static_cast<int>(store().integer(GamblerTicketNumKey)));
}

Task MainSceneGambler::playGame(Seconds delay) {
    // The pause is a member because onSpinReply changes it during a round. After the last round
    // the loop ends without waiting.
    for (pauseAfterRound_ = delay; gamblerLeft_ > 0;) {
        co_await wait(pauseAfterRound_);
        co_await playRound();
    }
    sloter().rest();
    co_await showResult();
    gotoGamblerLayer();
}

Task MainSceneGambler::playRound() {
    // Spent before the spin, so the first round shows 9 of 10 left, and a lost reply does not give
    // it back.
    --gamblerLeft_;
    updateGamblerNum();
    hud().setEveryFreeSpinWin({});
    co_await sloter().playRound();
    // onSpinReply has set this during the round. After free spins the count is written anew and
    // the buttons disabled there are enabled.
    if (!hadFreeSpins_) co_return;
    updateGamblerNum();
    hud().setEveryFreeSpinWin({});
    hud().enableAllButtons();
}

void MainSceneGambler::onSpinReply(const SpinReply& reply) {
    // A reply without a result keeps the last one.
    result_ = GamblerResult::parse(reply.param).value_or(result_);
    hadFreeSpins_ = reply.act != paidSpinAct;
    if (hadFreeSpins_) {
        hud().disableAllButtons();
        pauseAfterRound_ = afterFreeSpins;
    } else {
        pauseAfterRound_ = reply.spins.front().lines.empty() ? afterSpin.withoutLines : afterSpin.withLines;
    }
}

Task MainSceneGambler::showResult() {
    co_await gone(addChild<GamblerEndLayer>(10, result_, false));
    co_await gone(addChild<GamblerGuessGame>(99, *this, curTheme(), result_));
    co_await gone(addChild<GamblerEndLayer>(100, result_, true));
}

// The spin stays spent. A game is not resumed after a lost connection: the lobby button is then the way out.
void MainSceneGambler::onNoReply() {
    play_.cancel();
    sloter().resetSloter();
    hud().showStopButton(false);
    updateGamblerNum();
    if (offline_) return hud().enableAllButtons();
    // If the lost spin was the last, no round is left and playGame goes straight to the result.
    play_ = playGame(afterSpin.withoutLines);
}

void MainSceneGambler::onTcpClosed() {
    offline_ = true;
    if (!offlineDialog_) offlineDialog_ = addChild<Network_Offline>(999, [this] { backToLobby(); });
}

void MainSceneGambler::gotoGamblerLayer() {
    // Only set here; backToLobby flushes the store.
    store().set(IsGotoGamblerKey, 1);
    backToLobby();
}

}  // namespace glim
