/*
 * Runs three pages that share one panel. Opening a page shows it, hides the other two and sends
 * its request; the reply comes later and fills that page's list. The prize table and the theme ids
 * are kept in members because their rows are made from an index by a callback, while the top three
 * rows are built at once from a local. A theme that is picked passes the lock check before the
 * scene is asked to change games.
 */
#include "app/layer/tournament/RankPages.h"

#include <fmt/format.h>

#include "app/layer/common/Avatar.h"
#include "app/layer/common/ThemeTitles.h"
#include "app/layer/tournament/Replies.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {
namespace {

using NumFormatTool::shortNum;

constexpr std::string_view rowFile = "rank_item";
constexpr int pageCount = 3;

// The layout is drawn for a prize with points. Without them the points' parts are hidden and the
// rest is shifted to fit the closer rows. The shifts are relative, so a row may be filled only
// once. A rank "2" reads "#2"; only the exact text "4-10" gets a # at both ends.
void fillPrizeRow(Layout& row, const PlacePrize& prize, bool withPoints) {
    row.label("prizename_label").setText(prize.rank == "4-10" ? "#4 - #10" : "#" + prize.rank);
    row.label("prizecoin_label").setText(shortNum(prize.award));
    row.label("prizepoint_label").setText(shortNum(prize.score));
    if (withPoints) return;
    for (const char* name : {"prize_pointicon", "prizepoint_label"}) row.node(name).setVisible(false);
    for (const char* name : {"prize_goldicon", "prizecoin_label"}) row.node(name).moveBy({0, -17});
    row.node("prize_line").moveBy({0, 10});
}

void fillTopRow(Layout& row, const TopPlayer& player, int place) {
    Label& name = row.label("top3_namelabel");
    name.setText(player.name.empty() ? fmt::format("Top {}", place) : player.name);
    // The badge shows only for a positive level with the config flag off. Otherwise the name moves
    // 20 to the left, into the room that the badge would take.
    if (player.vipLevel > 0 && !config().IsNoramlConfig) {
        row.sprite("top3_vip_icon").setImage(vipIcon(player.vipLevel)).setVisible(true);
    } else {
        name.moveBy({-20, 0});
    }
    row.sprite("icon_cup").setImage(cupIcon(place));
    showAvatar(row.node("top3_head"), player.picture);

    Label& score = row.label("top3_score_label").setText("SCORE: " + shortNum(player.betNum));
    Label& prize = row.label("top3_prize_label").setText("PRIZE: " + shortNum(player.award));
    row.label("top3_point_label").setText("POINT:" + shortNum(player.score)).setVisible(player.score > 0);
    // The points line is hidden at 0, and the two other lines are then shifted to share its room.
    // These shifts are relative too, so the row has to be a fresh one.
    if (player.score > 0) return;
    score.moveBy({0, -10});
    prize.moveBy({0, -16});
}

}  // namespace

RankPages::RankPages(Layout& panel, ThemeGate& scene, int curTheme)
    : panel_(panel),
      scene_(scene),
      prizeList_(listIn(panel.node("allprizelayer"), 60)),
      topThreeList_(listIn(panel.node("top3layer"), 140)),
      themeList_(listIn(panel.node("switchgamelayer"), 140)),
      prizes_(
          panel, GameConst::MSGID_RankAllPrizes, [curTheme] { netManager().querryAllPrizes(curTheme); },
          [this](const Json& reply) { showPrizes(reply); }),
      topThree_(
          panel, GameConst::MSGID_QuerryTop3, [curTheme] { netManager().querryTop3Prizes(curTheme); },
          [this](const Json& reply) { showTopThree(reply); }),
      themes_(
          panel, GameConst::MSGID_QuerryRankList, [] { netManager().requestRankList(); },
          [this](const Json& reply) { showThemes(reply); }) {
    // Each page has its own set of buttons to all three, so there are nine: "sub2_btn3" is the
    // button on page 2 that opens page 3.
    for (int from = 1; from <= pageCount; ++from) {
        for (int to = 1; to <= pageCount; ++to)
            panel.onTap(fmt::format("sub{}_btn{}", from, to), [this, to] { open(Page{to}); });
    }
}

void RankPages::open(Page page) {
    for (int number = 1; number <= pageCount; ++number)
        panel_.node(fmt::format("sublayer{}", number)).setVisible(Page{number} == page);

    // The && sends a request for the opened page only. If ask() refuses, because a reply is still
    // awaited, the list keeps its rows.
    if (page == Page::prizes && prizes_.ask()) prizeList_.clear();
    if (page == Page::topThree && topThree_.ask()) topThreeList_.clear();
    if (page == Page::switchGame && themes_.ask()) themeList_.clear();
}

void RankPages::showPrizes(const Json& reply) {
    prizeTable_ = reply["rankAward"].map(PlacePrize::parse);
    // The first prize decides for the whole list, so that all rows have the same layout and the
    // pitch fits them: 80 with points, 60 without. An empty table counts as one without points.
    const bool withPoints = !prizeTable_.empty() && prizeTable_.front().score > 0;
    prizeList_.clear();
    prizeList_.setPitch(withPoints ? 80 : 60);
    // Rows read prizeTable_ by index when they are made, so the table has to be filled before this
    // call and must outlast it.
    prizeList_.setRows(prizeTable_.size(), [this, withPoints](std::size_t index) {
        auto row = std::make_unique<ListRow>(rowFile, "prize_item");
        fillPrizeRow(*row, prizeTable_[index], withPoints);
        return row;
    });
}

void RankPages::showTopThree(const Json& reply) {
    const auto players = reply["topRank"].map(TopPlayer::parse);
    topThreeList_.clear();
    // Places follow the order of the reply and count from 1, hence the index place - 1. Fewer than
    // three players give fewer rows, and any beyond the third are left out.
    for (int place = 1; place <= placesWithCup && place <= std::ssize(players); ++place)
        fillTopRow(topThreeList_.addItem<ListRow>(rowFile, "top3_item"), players[place - 1], place);
}

// Two covers a row, the last one alone on the left when their number is odd.
void RankPages::showThemes(const Json& reply) {
    themeIds_.clear();
    for (const RunningTournament& tournament : reply["rankArr"].map(RunningTournament::parse))
        themeIds_.push_back(tournament.mapId);
    // Rounded up: 5 themes give (5 + 1) / 2 = 3 rows, 4 give 2, and none gives 0.
    themeList_.setRows((themeIds_.size() + 1) / 2, [this](std::size_t index) { return makeThemeRow(index); });
}

std::unique_ptr<Node> RankPages::makeThemeRow(std::size_t index) {
    auto row = std::make_unique<Node>();
    // With 5 themes, row 2 starts at cover 4 and ends at min(6, 5) = 5, so it holds one cover.
    // Even indices stand on the left.
    for (std::size_t cover = 2 * index; cover < std::min(2 * index + 2, themeIds_.size()); ++cover) {
        auto& shown = row->addChild<ListRow>(0, rowFile, "switchgame_item");
        shown.setPosition({cover % 2 == 0 ? -70.0 : 70.0, 0});
        shown.sprite("switch_cover").setImage(themeCover(themeIds_[cover]));
        // The id is captured by value, since a later reply refills themeIds_ and the index could
        // then mean another theme.
        shown.onTap("entergame_btn", [this, id = themeIds_[cover]] { switchTo(id); });
    }
    return row;
}

// The tip goes on the scene: the panel itself lies beneath the HUD, whose buttons it has to block.
void RankPages::switchTo(int themeId) {
    if (!refuseIfLocked(scene_, themeId, *panel_.parent())) scene_.enterNewGame(themeId);
}

}  // namespace glim
