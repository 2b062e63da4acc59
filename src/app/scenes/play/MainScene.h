// Playing a theme for coins: the player starts each round, or lets auto spin do it.
#pragma once

#include "app/scenes/AwaitedReply.h"
#include "app/scenes/Reconnect.h"
#include "app/scenes/play/PlayScene.h"
#include "app/scenes/play/SidePanels.h"

namespace glim {

class MainScene : public PlayScene {
public:
    MainScene();

    void showSidePanels(bool shown) override { sidePanels_.show(shown); }
    void renewTotalCoin(Coins total) override;
    void onResultShown() override;
    void onSwipe() override;
    void onNoReply() override;
    void onFeatureUnanswered() override;

private:
    bool reconnecting() const override { return reconnect_.showing(); }
    void spin(int autoSpins);
    Task playRounds();
    bool prepareToSpin();
    void comeToRest();
    void stopAutoSpin();
    void onReLogin();
    void reset();

    SidePanels sidePanels_{*this, sloter()};
    AwaitedReply enterReply_;
    Reconnect reconnect_{*this, [this] { onReLogin(); }};
};

}  // namespace glim
