/*
 * Wires the hall's buttons and asks for the standings; the reply fills the thrones, the player's
 * place, the tickets and the prizes, and restarts the countdown. `info_` keeps the latest reply,
 * from which the challenge button takes the ticket count and the map. The windows opened from here
 * are children of the lobby's overlay, and the hall hides its close button until they are gone.
 */
#include "app/layer/gambler/GamblerKing.h"

#include <cmath>

#include "app/layer/common/Avatar.h"
#include "app/layer/gambler/GamblerHistory.h"
#include "app/layer/gambler/GamblerStartLayer.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

using NumFormatTool::getResultNum;

GamblerKing::GamblerKing(GamblerGate& lvscene) : Window("kog"), lvscene_(lvscene) {
    layout().onTap("close_btn", [this] { removeFromParent(); });
    layout().onTap("history_btn", [this] { coverClose(lvscene_.overlay().addChild<GamblerHistory>(99)); });
    layout().onTap("help_btn", [this] { coverClose(lvscene_.overlay().addChild<GamblerHelpLayer>(100)); });
    layout().onTap("challenge_btn", [this] { duelKing(); });

    netManager().registerMsg<GamblerInfoReply>(GameConst::MSGID_RequestGambler, *this,
                                               [this](const GamblerInfoReply& reply) { initGambler(reply); });
    netManager().requestGamblerInfo();
}

void GamblerKing::initGambler(const GamblerInfoReply& reply) {
    info_ = reply;
    layout().label("ticket_label").setText(getResultNum(reply.meTicketNum));
    pool_.show(reply.meBetPool);
    layout().button("btn_get").setEnabled(reply.meBetPool > 0);
    // Without this a second reply would leave two countdowns writing to the same label.
    updateAct_.cancel();
    updateAct_ = updateTime(reply.leftSec);

    for (int number = 1; number <= throneCount; ++number)
        showThrone(number, reply.ranks[number - 1], reply.meRank == number);
    Node& face = layout().node("face_img");
    face.removeAllChildren();
    showAvatar(face, reply.mePicture);
    // With no rank or no field of players the marker is not moved, and `showPlace` is spared a
    // division by zero.
    if (reply.meRank > 0 && reply.allNum > 0) showPlace(reply.meRank, reply.allNum);
}

// The standings can arrive twice, so nothing here builds on the last fill.
void GamblerKing::showThrone(int number, const GamblerThrone& throne, bool mine) {
    const std::string n = std::to_string(number);
    layout().node("kogtag" + n).setVisible(mine);
    layout().label("name_label" + n).setText(throne.name.empty() ? "?" : throne.name);
    layout().sprite("vip_icon" + n).setImage(vipIcon(throne.vipLevel)).setVisible(throne.vipLevel > 0);
    layout().label("score_label" + n).setText(getResultNum(throne.score));
    layout().label("win_label" + n).setText(getResultNum(throne.perBet) + " / 15M");

    Sprite& head = layout().sprite("head_icon" + n);
    if (throne.score > 0) head.setImage("user_face_0001.jpg").setScale(number == 1 ? 1.45 : 1.15);
    head.removeAllChildren();
    showAvatar(head, throne.picture);
}

void GamblerKing::showPlace(int meRank, int allNum) {
    // First place is set to the top by hand, as the formula would put the first of two players at
    // 0.5. Rank 25 of 100 gives 0.75: the marker stands at 20 + 312 = 332, and the bar is 27 +
    // 309.75 = 336.75 high.
    const double share = meRank == 1 ? 1 : 1 - static_cast<double>(meRank) / allNum;
    Node& marker = layout().node("player_layer");
    marker.setPosition({marker.position().x, 20 + std::floor(416 * share)});
    // A rank beyond `allNum` makes the share negative; the bar then keeps its least height of 27.
    layout().node("playerbar").setSize({26, 27 + 413 * std::max(0.0, share)});
}

Task GamblerKing::updateTime(int timeleft) {
    do {
        // Counts down before it shows: a start of 10 reads 9 at once, and the loop ends a second
        // after it has shown 0.
        layout().label("time_label").setText(NumFormatTool::clockText(--timeleft));
        co_await wait(1s);
    } while (timeleft > 0);
}

// Without a ticket the player is shown where to get some.
// A window over the hall has a close button of its own, and the hall's beside it would read as a second
// way out of that window.
Task GamblerKing::coverClose(const Node& window) {
    Node& close = layout().node("close_btn");
    close.setVisible(false);
    // Sleeps until the covering window has gone, whichever way it was closed.
    co_await gone(window);
    close.setVisible(true);
}

void GamblerKing::duelKing() {
    // Until the first reply neither the tickets nor the map are known, so the tap does nothing.
    if (!info_) return;
    if (info_->meTicketNum > 0) {
        coverClose(lvscene_.overlay().addChild<GamblerStartLayer>(11, lvscene_, info_->meTicketNum,
                                                                  info_->openMapId));
    } else {
        lvscene_.restartPopUps();
        removeFromParent();
    }
}

}  // namespace glim
