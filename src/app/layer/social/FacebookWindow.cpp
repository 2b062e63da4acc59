/*
 * Shows gifts to collect or to send, one list at a time, and opens Facebook's invite view.
 * chooseTab sets curState_ and loadList queries the server for that tab; onList parses the reply
 * into received_ or sendable_ and builds a row for each gift. A tap on a row or on the button for
 * all leads to accept or send, which disable the buttons concerned once the gifts have gone
 * through. ButtonFacebook stands apart and runs the callback it is given.
 */
#include "app/layer/social/FacebookWindow.h"

#include <fmt/format.h>

#include "app/layer/common/Avatar.h"
#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/CoinUI.h"
#include "app/layer/common/LoadingLoopLayer.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"
#include "app/publicdata/ServerSynData.h"
#include "app/publicdata/util/UtilTool.h"

namespace glim {
namespace {

constexpr Coins sendAllCount = 1000;

AccessToken freshToken(const AccessToken& earlier) {
    const AccessToken current = Facebook::queryFbToken();
    return current ? current : earlier;
}

}  // namespace

// fbId stays empty because accept needs only the key. A msgType that is missing or other than 1
// gets the text for an invitation.
FacebookWindow::Gift FacebookWindow::parseReceived(const Json& row) {
    const bool fromFriend = row["msgType"].integer(0) == 1;
    return {row["itemPkid"].text(), "", row["coinNum"].int64(0),
            fromFriend ? "Send you a coin gift!" : "Coin gift for your inviting this friend!",
            row["picture"].text("")};
}

FacebookWindow::Gift FacebookWindow::parseSendable(const Json& row) {
    const Coins coins = row["sendCoin"].int64(0);
    return {row["sendPkId"].text(), row["fbId"].text(), coins,
            fmt::format("Send him/her {} coin gift!", NumFormatTool::getResultNum(coins)),
            row["picture"].text("")};
}

FacebookWindow::FacebookWindow(WindowHost& lobby, const AccessToken& fb_token)
    : Window("window_facebook"),
      lobby_(lobby),
      pkId_(serverSynData().syndata().pkId),
      token_(freshToken(fb_token)),
      list_(layout().node("content_layer").addChild<ScrollList>(100, Size{920, 350}, 80)) {
    layout().onTap("collectgift_btn", [this] { chooseTab(FbState::collect); });
    layout().onTap("sendgift_btn", [this] { chooseTab(FbState::send); });
    layout().onTap("invitefriend_btn", [this] { chooseTab(FbState::invite); });
    for (const char* control : {"close_btn", "acceptall_btn", "sendall_btn", "inviteall_btn"})
        layout().onTap(control, [] { musicPlay().playBtnEft(); });
    layout().onTap("acceptall_btn", [this] { accept(received_, layout().button("btn_acceptall")); });
    layout().onTap("sendall_btn", [this] { send(sendable_, sendAllCount, layout().button("btn_sendall")); });
    layout().onTap("close_btn", [this] { removeFromParent(); });
    loadList();
}

void FacebookWindow::chooseTab(FbState tab) {
    // Choosing the tab already on show does nothing. From here on curState_ holds the new tab,
    // which loadList, onList and addRow read.
    if (std::exchange(curState_, tab) == tab) return;
    const auto look = [&](FbState state, const char* button, char letter) {
        // Choosing send gives fb_ui_tab_b.png for its own button and the _p images, such as
        // fb_ui_tab_a_p.png, for the other two.
        layout().button(button).setImage(fmt::format("fb_ui_tab_{}{}.png", letter, state == tab ? "" : "_p"));
    };
    look(FbState::collect, "btn_collect", 'a');
    look(FbState::send, "btn_send", 'b');
    look(FbState::invite, "btn_invite", 'c');
    layout().node("a_layer").setVisible(tab == FbState::collect);
    layout().node("b_layer").setVisible(tab == FbState::send);
    // The invite tab has no list to load, and invite closes the window once it is answered, so the
    // lines below serve the other two tabs.
    if (tab == FbState::invite) return invite();
    layout().node("c_layer").setVisible(false);
    loadList();
}

// The spinner keeps the tabs out of reach, so the answer is always for the one on show.
void FacebookWindow::loadList() {
    list_.clear();
    spinner_ = addChild<LoadingLoopLayer>(999);
    // The spinner goes before the reply is looked at, so a failed query gives the tabs back too,
    // with the list left empty.
    const auto answer = [this](const std::optional<Json>& reply) {
        dismiss(spinner_);
        if (reply) onList(*reply);
    };
    if (curState_ == FbState::collect) return utilTool().queryUserInbox(pkId_, token_, *spinner_, answer);
    utilTool().queryCanSendUser(pkId_, token_, *spinner_, answer);
}

void FacebookWindow::onList(const Json& reply) {
    const bool collecting = curState_ == FbState::collect;
    Gifts& gifts = collecting ? received_ : sendable_;
    gifts = reply["fbUsers"].map(collecting ? parseReceived : parseSendable);
    if (collecting) showCanNum(reply);
    if (gifts.empty()) return layout().button(collecting ? "btn_acceptall" : "btn_sendall").setEnabled(false);

    musicPlay().playBtnEft();
    for (Gift& gift : gifts) {
        // The handle must be stored before the listener copies gift, or disable would find no
        // button in the copy.
        gift.button = addRow(gift);
        gift.button->tapped.listen(*this, [this, gift, collecting] {
            musicPlay().playBtnEft();
            collecting ? accept({gift}) : send({gift}, gift.coins);
        });
    }
}

Button& FacebookWindow::addRow(const Gift& gift) {
    Layout& row = list_.addItem<Layout>("window_facebook_item");
    row.label("info_label").setText(gift.info);
    row.label("coin_label").setText(NumFormatTool::getResultNum(gift.coins));
    for (const char* caption : {"btn_label1", "btn_label2"})
        row.label(caption).setText(curState_ == FbState::collect ? "ACCEPT" : "SEND");
    showAvatar(row.node("head_layer"), gift.picture);
    return row.button("btn_item");
}

// The lobby owns the answer: the server has paid, whether or not the window is still open.
void FacebookWindow::accept(const Gifts& gifts, Handle<Button> allButton) {
    if (gifts.empty()) return;
    // The lobby goes in by reference but the window by handle, so the handle can be tested after
    // the coins are credited. A failed reply returns first and leaves the buttons working for
    // another try.
    const auto answer = [&lobby = lobby_, window = Handle(*this), gifts,
                         allButton](const std::optional<Json>& reply) {
        if (!reply) return;
        lobby.renewTotalCoin((*reply)["coin"].int64());
        if (!window) return;
        lobby.overlay().addChild<CoinPileLayer>(999, 3);
        disable(gifts, allButton);
        window->showCanNum(*reply);
    };
    utilTool().receiveSend(pkId_, token_, keysOf(gifts), lobby_.overlay(), answer);
}

void FacebookWindow::send(const Gifts& gifts, Coins count, Handle<Button> allButton) {
    if (gifts.empty()) return;
    std::string friends;
    // Gifts for a and b give "a,b": the comma goes in front of every id but the first.
    for (const Gift& gift : gifts) friends += (friends.empty() ? "" : ",") + gift.fbId;
    Facebook::sendCoin(friends, count, *this, [this, gifts, allButton](bool sent) {
        // The server hears of the gifts only after Facebook reports them sent; otherwise the
        // buttons stay as they were.
        if (!sent) return;
        utilTool().sendCoinToServer(pkId_, keysOf(gifts), *this);
        disable(gifts, allButton);
    });
}

void FacebookWindow::invite() {
    Facebook::showInviteView(*this, [this](const std::optional<Json>& invited) {
        // Without an answer nothing is reported, but the window closes all the same.
        if (invited) utilTool().sendInviteFBIdToServer(pkId_, *invited, *this);
        removeFromParent();
    });
}

void FacebookWindow::showCanNum(const Json& reply) {
    layout().label("gift_num_label").setText(std::to_string(reply["canNum"].integer(0)));
}

std::vector<std::string> FacebookWindow::keysOf(const Gifts& gifts) {
    std::vector<std::string> keys;
    for (const Gift& gift : gifts) keys.push_back(gift.key);
    return keys;
}

void FacebookWindow::disable(const Gifts& gifts, const Handle<Button>& allButton) {
    // A single row passes no button for all, and a row may have gone by the time the answer comes.
    // Both leave an empty handle, which is skipped.
    if (allButton) allButton->setEnabled(false);
    for (const Gift& gift : gifts) {
        if (gift.button) gift.button->setEnabled(false);
    }
}

ButtonFacebook::ButtonFacebook(const std::function<void()>& callback) : Layout("but_facebook") {
    setAnchor({0.5, 0.5});
    onTap("facebook_btn", callback);
    shimmerNowAndThen(*this, "default");
}

}  // namespace glim
