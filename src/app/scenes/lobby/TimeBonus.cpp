/*
 * Runs the bonus countdown and shows the button layer once it is over. A tap opens the wheel,
 * whose callback brings the new coin total, starts the next period and counts the coins up. Only
 * one countdown may run, as each drives the same label and buttons.
 */
#include "app/scenes/lobby/TimeBonus.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/lobby/FreeBonus_Wheel.h"
#include "app/publicdata/NumFormatTool.h"
#include "app/publicdata/util/DeviceServices.h"
#include "app/scenes/lobby/LevelScene.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr int period = 7200;

}  // namespace

TimeBonus::TimeBonus(LevelScene& lobby, Layout& layout, int leftSecond)
    : Component(lobby), lobby_(lobby), layout_(layout), countdown_(countDownTime(leftSecond)) {
    for (const char* control : {"freebonus_btn", "freebonus_btn_large"}) {
        layout.onTap(control, [this] {
            lobby_.addChild<FreeBonus_Wheel>(99, [this](Coins total) { collectCoinsFromFreeBonus(total); });
        });
    }
}

// Starting from 2, it shows 2, 1 and 0 at one-second steps, then the buttons. A negative start
// shows them at once.
Task TimeBonus::countDownTime(int freeBonusTimeLeft) {
    Node& buttons = layout_.node("freebonus_btn_layer").setVisible(false);
    layout_.play("time out");
    for (; freeBonusTimeLeft >= 0; --freeBonusTimeLeft) {
        co_await wait(1s);
        layout_.label("time_label").setText(NumFormatTool::clockText(freeBonusTimeLeft));
    }
    buttons.setVisible(true);
    // Replays the animation until collectCoinsFromFreeBonus cancels the task; it has no end of its
    // own.
    while (true) {
        layout_.play("default");
        co_await wait(3s);
    }
}

void TimeBonus::collectCoinsFromFreeBonus(Coins totalcoin) {
    countdown_.cancel();
    countdown_ = countDownTime(period);
    lobby_.addChild<CoinPileLayer>(999, 3);
    if (const auto notices = gameData().getPushMsg().items(); !notices.empty()) {
        const Json& notice = dice().pick(notices);
        DeviceServices::pushNative(notice["title"].text(""), notice["msg"].text(""));
    }
    after(1s, [this, totalcoin] { lobby_.countCoinsTo(totalcoin); });
}

}  // namespace glim
