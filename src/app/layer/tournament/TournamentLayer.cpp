/*
 * Shows two tabs in one shared list. Opening a tab sends its request and clears the list, and the
 * reply fills it if that tab is still the one shown. The running tournaments are kept with the
 * moment their reply came, so that a row made later can still work out its time left. Joining one
 * goes through the lock check, resets a stored bet and then asks the lobby for the game.
 */
#include "app/layer/tournament/TournamentLayer.h"

#include "app/layer/common/ThemeTitles.h"
#include "app/layer/tournament/Replies.h"
#include "app/publicdata/Constants.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

constexpr std::string_view rowFile = "window_tournaments_item";

// A row that counts down by itself. It takes the time already passed off the reply's time once,
// when it is made, and from then on relies on its own ticks.
class TournamentRow : public ListRow {
public:
    // `passed`: since the reply told its time, so that a row made late ticks with the others.
    TournamentRow(const RunningTournament& tournament, Seconds passed)
        : ListRow(rowFile, "tournament_item"),
          left_(std::max(0, tournament.leftTime - static_cast<int>(passed.count()))),
          total_(tournament.totalTime) {
        sprite("t_headimg").setImage(themeCover(tournament.mapId));
        label("t_numlabel").setText(NumFormatTool::inThousands(tournament.poolBet, 1));
        label("t_population_label").setText(std::to_string(tournament.rankNum));
        showPoints(tournament.rankScore);
        showTime();
        // Ticks fall on whole seconds since the reply. A row made 2.3 s after a reply of 60 starts
        // at 58, ticks first after 0.7 s, at 3.0 s, and then every second.
        after(1s - (passed - std::chrono::floor<std::chrono::seconds>(passed)), [this] {
            tick();
            every(1s, [this] { tick(); });
        });
    }

private:
    void showPoints(std::int64_t points) {
        label("t_pointlabel").setText(NumFormatTool::getResultNum(points));
        if (points > 0) return;
        for (const char* name : {"t_pointlabel", "points_icon1", "points_icon2"})
            node(name).setVisible(false);
        // Without points the coin icon goes to height 50, and its number moves by the same
        // distance so that the two stay aligned. An icon at 70 gives a shift of -20.
        const Vec2 drop{0, 50 - node("gold_icon").position().y};
        for (const char* name : {"gold_icon", "t_numlabel"}) node(name).moveBy(drop);
    }

    void tick() {
        // Stops at 0. The row then stays in the list with its time run out.
        if (left_ > 0) --left_;
        showTime();
    }

    void showTime() {
        constexpr double leastShare = 0.15;  // a shorter bar could not keep its round ends
        // A total of 0 counts as no time left, which avoids the division. With 30 of 600 left the
        // share is 0.05, but the bar is drawn at 220 * 0.15 = 33; with 300 left it is 110. At 0 it
        // is hidden.
        const double share = total_ > 0 ? static_cast<double>(left_) / total_ : 0;
        node("t_progress").setSize({220 * std::clamp(share, leastShare, 1.0), 40}).setVisible(share > 0);
        label("t_time_label").setText(NumFormatTool::clockText(left_));
    }

    int left_;
    int total_;
};

}  // namespace

TournamentLayer::TournamentLayer(ThemeGate& lobby, Tab tab)
    : Window("window_tournaments"),
      lobby_(lobby),
      list_(listIn(layout().node("listlayer"), 110)),
      tournaments_(
          *this, GameConst::MSGID_QuerryRankList, [] { netManager().requestRankList(); },
          [this](const Json& reply) { showTournaments(reply); }),
      history_(
          *this, GameConst::MSGID_QuerryRankHistory, [] { netManager().requestRankHistory(); },
          [this](const Json& reply) { showHistory(reply); }),
      tab_(tab) {
    layout().onTap("close_btn", [this] { removeFromParent(); });
    for (const char* control : {"a_tournment_btn", "b_tournament_btn"})
        layout().onTap(control, [this] { open(Tab::tournaments); });
    for (const char* control : {"a_history_btn", "b_history_btn"})
        layout().onTap(control, [this] { open(Tab::history); });
    // Comes last, as it needs the list and both queries, and replies are checked against the tab
    // it sets.
    open(tab);
}

void TournamentLayer::open(Tab tab) {
    // The tab changes only if its request was sent. The list is cleared for the change, and
    // without a new request the tab would have no reply of its own to count on.
    if (!(tab == Tab::history ? history_ : tournaments_).ask()) return;
    tab_ = tab;
    layout().node("layout_a").setVisible(tab == Tab::tournaments);
    layout().node("layout_b").setVisible(tab == Tab::history);
    layout().node("no_history").setVisible(false);
    list_.clear();
}

void TournamentLayer::showTournaments(const Json& reply) {
    // The player may have changed tabs while the reply was on its way. Both tabs fill the same
    // list, so a late reply is dropped.
    if (tab_ != Tab::tournaments) return;
    running_ = reply["rankArr"].map(RunningTournament::parse);
    // Taken together with the new times. Rows subtract this moment from the present when they are
    // made, so it has to be set before setRows.
    runningSince_ = scheduler().now();
    list_.setRows(running_.size(), [this](std::size_t index) { return makeTournamentRow(index); });
}

std::unique_ptr<Node> TournamentLayer::makeTournamentRow(std::size_t index) {
    const RunningTournament& tournament = running_[index];
    auto row = std::make_unique<TournamentRow>(tournament, scheduler().now() - runningSince_);
    row->onTap("join_btn", [this, id = tournament.mapId] { join(id); });
    return row;
}

void TournamentLayer::showHistory(const Json& reply) {
    if (tab_ != Tab::history) return;
    won_ = reply["recordArr"].map(PlaceWon::parse);
    list_.setRows(won_.size(), [this](std::size_t index) { return makeHistoryRow(index); });
    // Shown only once a reply has proved empty; open() hides it again, so it does not appear
    // during the wait.
    layout().node("no_history").setVisible(won_.empty());
}

std::unique_ptr<Node> TournamentLayer::makeHistoryRow(std::size_t index) const {
    const PlaceWon& place = won_[index];
    auto row = std::make_unique<ListRow>(rowFile, "history_item");
    row->label("date_label").setText(place.date);
    row->label("h_name_label").setText(themeName(place.mapId));
    row->sprite("h_headimg").setImage(themeCover(place.mapId));
    // Only places 1 to 3 have a cup. Any other leaves the sprite as the layout has it.
    if (place.rank >= 1 && place.rank <= placesWithCup) row->sprite("h_cup").setImage(cupIcon(place.rank));
    return row;
}

void TournamentLayer::join(int themeId) {
    // The check comes first, so a refusal leaves the store untouched. The bet is reset and flushed
    // before the game is entered, so that the change is already saved by then.
    if (refuseIfLocked(lobby_, themeId, *this)) return;
    store().set(JackpotDefaultBetKey, 0);
    store().flush();
    lobby_.enterNewGame(themeId);
}

}  // namespace glim
