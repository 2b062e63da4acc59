// A game of the King of Gamblers: ten rounds that play themselves for a score, the result and the double-up.
#pragma once

#include "app/layer/gambler/Replies.h"
#include "app/scenes/play/PlayScene.h"

namespace glim {

class MainSceneGambler : public PlayScene {
public:
    static constexpr int gamblerNum = 10;

    MainSceneGambler();

    void showSidePanels(bool) override {}
    void onSpinReply(const SpinReply& reply) override;
    void onSwipe() override {}
    void onNoReply() override;
    // A game is not resumed: what a lost feature owes counts in the score that the server keeps.
    void onFeatureUnanswered() override { onNoReply(); }

private:
    bool reconnecting() const override { return offline_; }
    Task playGame(Seconds delay);
    Task playRound();
    Task showResult();
    void updateGamblerNum() { hud().updateFreeSpin(gamblerLeft_, gamblerNum); }
    void onTcpClosed();
    void gotoGamblerLayer();

    Job giveUp_;
    int gamblerLeft_ = gamblerNum;
    GamblerResult result_;
    Seconds pauseAfterRound_{};
    bool hadFreeSpins_ = false;  // in this round
    bool offline_ = false;
    Handle<Node> offlineDialog_;
};

}  // namespace glim
