/*
 * Builds the lobby's bars on the "main" layout and wires their buttons to the LevelScene that
 * holds them. The scene's hall reply is read during construction, so it must be stored before the
 * bars are added. The configuration settles once which parts show, while the Facebook part is
 * chosen again after an account is bound.
 */
#include "app/scenes/lobby/LobbyBars.h"

#include "app/layer/common/BuyCoinUI.h"
#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/CoinUI.h"
#include "app/layer/common/HudScale.h"
#include "app/layer/common/Modules.h"
#include "app/layer/shop/VipLayer.h"
#include "app/layer/shop/WebviewLayer.h"
#include "app/layer/social/FacebookBinding.h"
#include "app/layer/social/FacebookWindow.h"
#include "app/layer/social/SettingLayer.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/util/UtilTool.h"
#include "app/scenes/lobby/LevelScene.h"

namespace glim {
namespace {

// Which Facebook layer shows and what a press does both rest on this test.
bool hasFriends() {
    return config().FaceBookUnlocked && !gameData().getUserInfo().facebookId.empty();
}

}  // namespace

LobbyBars::LobbyBars(LevelScene& lobby) : Layout("main"), lobby_(lobby) {
    node("layer2").addChild<CoinUI>(0).setCoinPosition({180, 44});
    node("layer2")
        .addChild<BuyCoinUI>(0, [this] { lobby_.cashier().onBuyCoins(); })
        .setPadPosition({568, 43});
    node("fb_connect_layer").addChild<ButtonFacebook>(0, [this] { onFacebook(); }).setPosition({});
    // hall() unwraps an optional and throws while that is empty, which is why the lobby sets
    // `hall_` first.
    addChild<ExpBar>(0, *this).reset(lobby.hall().experience);
    for (const char* bar : {"layer1", "layer2"}) node(bar).setScale(hudScale());

    applySwitches();
    showFacebookButton();
    bindButtons();
}

void LobbyBars::applySwitches() {
    const bool plain = config().IsNoramlConfig;
    // A tablet turns the pages by a swipe alone, and says so in place of the arrows.
    node("turnpage_btn").setVisible(!config().Device_Is_Ipad);
    node("swipe_cue").setVisible(config().Device_Is_Ipad);
    node("btn_vip").setVisible(!plain);
    // A plain configuration overrides IsDravo: with both set, the image is logo_mini.png.
    button("btn_logomini").setImage(config().IsDravo && !plain ? "logo_mini_dravo.png" : "logo_mini.png");
    if (config().IsShowWeb && !plain) {
        node("dravobtn").addChild<AdButton>(0, [this] { lobby_.addChild<WebviewLayer>(9); }).setPosition({});
    }
}

void LobbyBars::bindButtons() {
    onTap("buycoins_btn", [this] { lobby_.cashier().onBuyCoins(); });
    onTap("facebook_btn", [this] { onFacebook(); });
    // The level is read at the press, so the layer gets what the cashier holds then.
    onTap("vip_btn", [this] { lobby_.addChild<VipLayer>(99, lobby_.cashier().viplevel); });
    onTap("option_btn", [this] {
        lobby_.addChild<SettingLayer>(100, lobby_);
        musicPlay().playBtnEft();
    });
}

void LobbyBars::showFacebookButton() {
    // Exactly one of the two layers is visible. Nothing here watches the account, so this has to
    // be called whenever the binding changes.
    node("fb_connect_layer").setVisible(!hasFriends());
    node("fb_friends_layer").setVisible(hasFriends());
}

void LobbyBars::onFacebook() {
    musicPlay().playBtnEft();
    if (hasFriends()) {
        lobby_.addChild<FacebookWindow>(99, lobby_, UtilTool::queryFbToken());
        return;
    }
    const auto onBound = [this](const BindReply& reply) {
        showFacebookButton();
        lobby_.addChild<CoinPileLayer>(999, 3);
        // Adds to the total the label is heading for, not to the one it shows. If it is counting
        // from 100 to 500 and fbCoin is 50, the new goal is 550, even if the label reads 300 by
        // now.
        lobby_.countCoinsTo(lobby_.balance() + reply.fbCoin);
    };
    // An account that belongs to another player: the next login, which carries it, becomes that player.
    const auto onLogin = [this](const FbUser& user) {
        // The account is not switched yet: that waits for the server's error message. `user` is
        // captured by copy because the handler outlives this callback.
        netManager().registerMsg(GameConst::MSGID_Error, *this, [user] {
            gameData().updateFacekBookId(user.id, user.name, user.picture);
            enterScene("LoginScene", 0.1s);
        });
    };
    bindFacebook(*this, onBound, onLogin);
}

}  // namespace glim
