/*
 * Runs the settings window. Each of the two switches changes the stored setting, toggles the
 * playback and then redraws from the stored value, so the pictures follow the record. The Facebook
 * button starts a binding whose reply brings the new coin total to the host scene.
 */
#include "app/layer/social/SettingLayer.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/CoinUI.h"
#include "app/layer/shop/Cashier.h"
#include "app/layer/social/FacebookBinding.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/util/DeviceServices.h"

namespace glim {
namespace {

// While it is held, a switch shows what it is about to become.
void showSwitch(Button& button, bool on) {
    const char* const other = on ? "but_off.png" : "but_on.png";
    button.setImage(on ? "but_on.png" : "but_off.png");
    button.setStateImages(other, other);
}

}  // namespace

SettingLayer::SettingLayer(WindowHost& scene) : Window("setting"), scene_(scene) {
    const std::string uid = std::to_string(gameData().getUserInfo().uid);
    layout().label("id_label").setText(uid);
    showSwitches();
    shimmerNowAndThen(layout(), "tag anim", {.first = 2s, .shortest = 3s, .longest = 6s});

    onClick("close_btn", [this] { removeFromParent(); });
    onClick("sound_on_btn", [this] { switchSound(); });
    onClick("music_on_btn", [this] { switchMusic(); });
    onClick("facebook_btn", [this] { connectFacebook(); });
    onClick("community_btn", [] {});
    onClick("buy_btn", [this] {
        // The shop is opened first because scene_ belongs to this window, which the next line
        // removes.
        scene_.cashier().openShop();
        removeFromParent();
    });
    // Bound directly and not through onClick, so it makes no click.
    layout().onTap("support_btn", [uid] {
        DeviceServices::sendMail(config().ServerMail, "Glimmerhall", "from user id: " + uid);
    });
}

void SettingLayer::onClick(std::string_view control, const std::function<void()>& action) {
    // The handler holds action and not the window, because action may have removed the window
    // before the click is played.
    layout().onTap(control, [action] {
        action();
        musicPlay().playBtnEft();
    });
}

void SettingLayer::switchSound() {
    gameData().updateSetting(!gameData().getUserSetting().soundOpend);
    musicPlay().toggleSound();
    showSwitches();
}

void SettingLayer::switchMusic() {
    // The empty first argument is in the sound's place, so only the music is given a new value.
    gameData().updateSetting({}, !gameData().getUserSetting().bgMusic);
    musicPlay().toggleMusic();
    showSwitches();
}

void SettingLayer::showSwitches() {
    showSwitch(layout().button("btn_sound_on"), gameData().getUserSetting().soundOpend);
    showSwitch(layout().button("btn_music_on"), gameData().getUserSetting().bgMusic);
}

void SettingLayer::connectFacebook() {
    // fbCoin must not be added on top, as coin already includes it.
    bindFacebook(*this, [this](const BindReply& reply) {
        addChild<CoinPileLayer>(999, 3);
        scene_.renewTotalCoin(reply.coin);
        scene_.onFacebookBound();
    });
}

}  // namespace glim
