#include "app/scenes/play/MainScene.h"

#include "app/publicdata/NetManager.h"

namespace glim {

MainScene::MainScene() : PlayScene(PlayMode::coins) {
    hud().spinButton.tapped.listen(*this, [this] { spin(0); });
    hud().spinButton.autoSpinChosen.listen(*this, [this](int count) { spin(count); });
    hud().onTap("stop_autospin_btn", [this] { stopAutoSpin(); });

    netManager().registerMsg<EnterReply>(GameConst::MSGID_INSLOT, *this, [this](const EnterReply& reply) {
        if (slotEntered()) return;
        initUIData(reply);
        comeToRest();
    });
    netManager().requestEnterSlot(curTheme());
}

void MainScene::onSwipe() {
    if (!hud().autoSpinning()) spin(0);
}

void MainScene::spin(int autoSpins) {
    if (spinStated() || !prepareToSpin()) return;
    if (autoSpins > 0) hud().setAutoSpins(autoSpins);
    play_ = playRounds();
}

// A spin whose pause has begun still starts if auto spin is stopped meanwhile.
Task MainScene::playRounds() {
    do {
        co_await sloter().playRound();
        if (!hud().autoSpinning()) break;
        co_await wait(sloter().pauseAfterRound());
    } while (prepareToSpin());
    comeToRest();
}

bool MainScene::prepareToSpin() {
    counters().stopUpdateResults();
    expBar().finish();
    const Coins left = counters().balance() - hud().bets.totalBet();
    if (left < 0) {
        onBuyCoins();
        return false;
    }
    counters().countCoinsTo(left);
    hud().disableAllButtons();
    return true;
}

void MainScene::comeToRest() {
    sloter().rest();
    hud().enableAllButtons();
}

void MainScene::stopAutoSpin() {
    if (hud().autoSpinning() && !sloter().playingFreeSpins()) return hud().setAutoSpins(0);
    sloter().stopNormalSpin();
    hud().showStopButton(false);
}

void MainScene::onReLogin() {
    if (!slotEntered()) return netManager().requestEnterSlot(curTheme());
    if (sloter().playingFreeSpins()) return sloter().resendRequest();
    reset();
}

void MainScene::onNoReply() {
    const bool betUnanswered = !sloter().serverCoins();
    reset();
    if (betUnanswered) counters().renewTotalCoin(counters().balance() + hud().bets.totalBet());
}

void MainScene::reset() {
    const bool inRound = spinStated();
    play_.cancel();
    sloter().resetSloter();
    counters().finish();
    counters().rebuildWinBar();
    if (inRound && sloter().serverCoins()) counters().renewTotalCoin(*sloter().serverCoins());

    showUI(true);
    showSidePanels(true);
    hud().showNormalUIFromFreeSpin();
    hud().setAutoSpins(0);
    comeToRest();
}

}  // namespace glim
