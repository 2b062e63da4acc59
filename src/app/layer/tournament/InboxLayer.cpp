/*
 * Lists tournament prizes and sends claims for them. fill rebuilds the rows on each inbox reply
 * and gathers their keys and buttons in all_, the claim behind the button for all. collect queues
 * a claim in pending_ and sends its keys; the reply disables the buttons of the oldest claim and
 * credits the coins to the lobby.
 */
#include "app/layer/tournament/InboxLayer.h"

#include <fmt/format.h>

#include "app/layer/common/ThemeTitles.h"
#include "app/layer/tournament/Replies.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {
namespace {

std::string describe(const RankAward& award) {
    using NumFormatTool::getResultNum;
    const std::string coins = fmt::format("Sent you {} coins", getResultNum(award.awardCoin));
    // A score of 0 or less leaves the points out.
    return award.awardScore > 0 ? fmt::format("{} &{} Points", coins, getResultNum(award.awardScore)) : coins;
}

}  // namespace

InboxLayer::InboxLayer(WindowHost& lobby) : Window("inbox"), list_(listIn(layout().node("itemlayer"), 100)) {
    layout().onTap("collectall_btn", [this] { collect(all_); });
    layout().onTap("close_btn", [this] {
        netManager().requestInbox();  // for the mail button's count
        removeFromParent();
    });

    // The lobby's listener takes over when the window has gone, so that late coins still arrive.
    const auto credit = [&lobby](const Json& reply) { lobby.renewTotalCoin(reply["coin"].int64()); };
    netManager().registerMsg(GameConst::MSGID_CollectRankAward, lobby.overlay(), credit);
    netManager().registerMsg(GameConst::MSGID_CollectRankAward, *this, [this, credit](const Json& reply) {
        onCollected();
        credit(reply);
    });
    netManager().registerMsg(GameConst::MSGID_QuerryRankAward, *this,
                             [this](const Json& reply) { fill(reply); });
    netManager().requestInbox();
}

void InboxLayer::fill(const Json& reply) {
    const auto awards = reply["inbox"].map(RankAward::parse);
    Button& collectAll = layout().button("btn_collectall");
    collectAll.setEnabled(!awards.empty());
    layout().node("no_awards").setVisible(awards.empty());
    list_.clear();
    // Starts with the button for all, so two awards end up as two keys and three buttons.
    all_ = {{}, {collectAll}};

    for (const RankAward& award : awards) {
        Layout& row = list_.addItem<Layout>("inbox_item");
        row.label("titlelayer").setText(themeName(award.mapId));
        row.label("msglabel").setText(describe(award));
        row.sprite("theme_img").setImage(themeCover(award.mapId));

        Button& button = row.button("btn_collect");
        row.onTap("collect_btn", [this, one = Claim{{award.gpk}, {button}}] { collect(one); });
        all_.keys.push_back(award.gpk);
        all_.buttons.emplace_back(button);
    }
}

void InboxLayer::collect(const Claim& claim) {
    // An empty claim is turned away before the queue, where it could be matched to another claim's
    // reply.
    if (claim.keys.empty()) return;
    pending_.push_back(claim);
    netManager().receiveInboxCoin(claim.keys);
}

void InboxLayer::onCollected() {
    if (pending_.empty()) return;
    // With claims for A and then B waiting, the first reply disables A's button and leaves B in
    // front. A handle is empty if fill has cleared its row since.
    for (const Handle<Button>& button : pending_.front().buttons) {
        if (button) button->setEnabled(false);
    }
    pending_.pop_front();
}

}  // namespace glim
