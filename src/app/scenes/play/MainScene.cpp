#include "app/scenes/play/MainScene.h"

#include "app/publicdata/GameData.h"
#include "app/publicdata/NetManager.h"

namespace glim {

MainScene::MainScene()
    : PlayScene(PlayMode::coins),
      enterReply_(
          *this, GameConst::MSGID_INSLOT, [this] { netManager().requestEnterSlot(curTheme()); },
          [this](const Json& param) {
              const EnterReply reply = EnterReply::parse(param);
              if (slotEntered()) return;
              initUIData(reply);
              comeToRest();
              if (const std::optional<UnfinishedRound>& paid = reply.unfinishedRound) {
                  gameData().takeOwedFeature();
                  if (gameData().firstToldOf(*paid) && paid->total() > 0)
                      showOwedPayment(paid->theme, paid->total());
              }
          },
          [this] { return reconnect_.showing(); }) {
    hud().spinButton.tapped.listen(*this, [this] { spin(0); });
    hud().spinButton.autoSpinChosen.listen(*this, [this](int count) { spin(count); });
    hud().onTap("stop_autospin_btn", [this] { stopAutoSpin(); });
    enterReply_.ask();
}

void MainScene::renewTotalCoin(Coins total) {
    counters().overruleRound(total);
    PlayScene::renewTotalCoin(total);
}

// The bet and spin buttons wait for the round's end: a feature is played at the bet that won it.
void MainScene::onResultShown() {
    if (!hud().inAutoPlay()) hud().enableSideButtons(true);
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
    // A round that a reset broke off, which the server holds open, goes on without a bet.
    const bool paid = !sloter().roundGoesOn();
    if (paid && counters().balance() < hud().bets.totalBet()) {
        onBuyCoins();
        return false;
    }
    if (paid) counters().takeBet(hud().bets.totalBet());
    hud().disableAllButtons();
    return true;
}

void MainScene::comeToRest() {
    sloter().rest();
    hud().enableAllButtons();
}

void MainScene::stopAutoSpin() {
    if (hud().autoSpinning() && !sloter().freeSpinsLeft()) return hud().setAutoSpins(0);
    sloter().stopNormalSpin();
    hud().showStopButton(false);
}

void MainScene::onReLogin() {
    if (!slotEntered()) return enterReply_.ask();
    if (sloter().playingFreeSpins() || sloter().awaitsFeature()) return sloter().resendRequest();
    reset();
}

void MainScene::onNoReply() {
    reset();
}

// As the reconnect gives up on a login that is not answered: the player is let go, and may try again.
void MainScene::onFeatureUnanswered() {
    reset();
    if (!reconnecting()) reconnect_.offerRefresh();
}

// A spin that ends before its reply, by the time-out or by a re-login alike, gives its bet back: one that was
// refused, or lost on its way, took nothing. After a reply the balance is the server's.
void MainScene::reset() {
    if (spinStated())
        counters().countCoinsTo(
            sloter().serverCoins().value_or(counters().balance() + hud().bets.totalBet()));
    play_.cancel();
    sloter().resetSloter();
    counters().finish();
    counters().rebuildWinBar();

    showUI(true);
    showSidePanels(true);
    hud().showNormalUIFromFreeSpin();
    hud().setAutoSpins(0);
    comeToRest();
}

}  // namespace glim
