// The lobby. It waits under the cover for the server's "enterHall", builds its parts from that, and is the
// way into every theme.
#pragma once

#include <optional>

#include "app/layer/common/CountUp.h"
#include "app/layer/common/DownloadLayer.h"
#include "app/layer/gambler/GamblerGate.h"
#include "app/layer/jackpot/JackpotDesk.h"
#include "app/layer/shop/Cashier.h"
#include "app/layer/shop/Checkout.h"
#include "app/layer/tournament/TournamentDesk.h"
#include "app/scenes/AwaitedReply.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/Reconnect.h"
#include "app/scenes/lobby/HallReply.h"
#include "app/scenes/lobby/LobbyBars.h"
#include "app/scenes/lobby/ThemePages.h"
#include "app/scenes/lobby/TimeBonus.h"
#include "app/scenes/lobby/VideoAdverts.h"
#include "platform/gfx/Images.h"

namespace glim {

class LevelScene : public Scene, public GamblerGate, public DownloadHost, public ThemeGate {
public:
    LevelScene();

    bool ready() const { return hall_ && !loadinglayer_; }
    // Once the server has answered.
    const HallReply& hall() const { return hall_.value(); }

    // What the coin label is heading for, and what it shows.
    Coins balance() const { return coins_.target(); }
    Coins shownCoins() const { return coins_.value(); }
    void countCoinsTo(Coins total) { coins_.countTo(total, 2s, {.whole = true}); }
    void renewTotalCoin(Coins total) override { coins_.set(total); }

    Node& overlay() override { return *this; }
    Cashier& cashier() override { return cashier_; }
    void onShopClosed() override { restartPopUps(); }
    void restartPopUps() override;
    Task onGambler();
    void onFacebookBound() override;
    void buyGiftPkg(const Product& offer);
    void showVideo() { adverts_.showVideo(); }

    JackpotDesk& jackpots() { return jackpots_; }
    bool themeIsLocked(int themeId) const override;

    // The ways into a theme, from the fullest check to none: the lock, its jackpot, its files, then off.
    void prepareGame(int themeId);
    void enterNewGame(int themeId) override;
    void enterGamblerGame(int themeId) override;
    void checkToPlay(int themeId) override;
    void gotoGame(int themeId, TARGETSCENE_GO target = TARGETSCENE_GO::GAMESCENE);

private:
    void onEntered() override { adverts_.load(); }
    void resetUserData(const HallReply& reply);
    Task popUpWindows();
    bool payOwedFeature(const HallReply& reply);
    Task showStarterPack();
    void download(int themeId, TARGETSCENE_GO target);

    SpriteSheet goldSheet_{"gold_anim.plist"};
    Handle<Cover_LoadingLayer> loadinglayer_;
    std::optional<HallReply> hall_;
    Handle<LobbyBars> bars_;
    std::optional<ThemePages> pages_;
    std::optional<TimeBonus> timeBonus_;
    VideoAdverts adverts_{*this};
    CountUp coins_;
    Cashier cashier_{*this};
    Checkout checkout_{*this, *this, 99};
    TournamentDesk tournaments_{*this, *this};
    JackpotDesk jackpots_{*this, *this};
    Reconnect reconnect_;
    AwaitedReply hallReply_;
    TARGETSCENE_GO downloadFor_ = TARGETSCENE_GO::GAMESCENE;
    bool queueBuilt_ = false;
    bool owedPaid_ = false;  // the hall's reply paid what a feature still owed
};

}  // namespace glim
