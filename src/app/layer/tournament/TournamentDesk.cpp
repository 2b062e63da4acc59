/*
 * Opens the tournament windows and the inbox over the lobby, announces tournaments for points, and
 * keeps the mail badge in step with the inbox. It listens for status pushes from its construction
 * on; attach() then wires the buttons of the bars and sends the first inbox request.
 */
#include "app/layer/tournament/TournamentDesk.h"

#include "app/layer/tournament/ButtonTournament.h"
#include "app/layer/tournament/InboxLayer.h"
#include "app/layer/tournament/RankOverLayer.h"
#include "app/layer/tournament/TournamentLayer.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"

namespace glim {
namespace {

// At 0 the label's parent is hidden, so the whole badge goes and not just the number. The label
// therefore needs a parent.
void initMailNum(Label& badge, std::size_t count) {
    badge.setText(std::to_string(count)).parent()->setVisible(count > 0);
}

}  // namespace

TournamentDesk::TournamentDesk(WindowHost& lobby, ThemeGate& gate)
    : Component(lobby.overlay()), lobby_(lobby), gate_(gate) {
    netManager().registerMsg(GameConst::MSGID_Status, *this, [this](const Json& status) {
        announcePointsTournament(lobby_.overlay(), status, [this] { onTournamentsHistory(); });
    });
}

void TournamentDesk::attach(Layout& bars) {
    Node& place = bars.node("btn_tournaments");
    Node& bar = *place.parent();
    // The layout's node only marks the spot: the button takes over its depth and x, and stands
    // half way up the bar. It is removed last, since its values are read here.
    bar.addChild<ButtonTournament>(place.depth(), [this] { onTournaments(); })
        .setPosition({place.position().x, bar.size().height / 2});
    place.removeFromParent();

    bars.onTap("mail_btn", [this] { onMail(); });
    Label& badge = bars.label("mailnum_label");
    initMailNum(badge, 0);
    // Registered before the request goes out, so that the reply finds its handler. The badge is
    // the owner because the handler holds a reference to it.
    netManager().registerMsg(GameConst::MSGID_QuerryRankAward, badge, [&badge](const Json& reply) {
        initMailNum(badge, reply["inbox"].items().size());
    });
    netManager().requestInbox();
}

void TournamentDesk::onTournaments() {
    lobby_.overlay().addChild<TournamentLayer>(9, gate_, TournamentLayer::Tab::tournaments);
}

void TournamentDesk::onTournamentsHistory() {
    lobby_.overlay().addChild<TournamentLayer>(9, gate_, TournamentLayer::Tab::history);
}

void TournamentDesk::onMail() {
    // Depth 99 puts the inbox above the tournament windows, which are added to the same overlay at
    // 9.
    lobby_.overlay().addChild<InboxLayer>(99, lobby_);
    musicPlay().playBtnEft();
}

}  // namespace glim
