/*
 * Shows a theme's ranking beside the reels and moves between its views by playing the layout's
 * animations. Each ranking with rows replaces the last one: it is stored, the list is rebuilt from
 * it, the player's own place is redrawn and the countdown starts again. When the countdown runs
 * out, the panel raises its event and removes itself.
 */
#include "app/layer/tournament/RankSlider.h"

#include <fmt/format.h>

#include "app/layer/common/Avatar.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {
namespace {

constexpr double rowHeight = 90;
constexpr int rowsInView = 3;
constexpr double barHeight = 400;

std::string wholeThousands(Coins score) {
    return fmt::format("{}K", score / 1'000);
}

// 999 is written in full, and 45,678 becomes 45K, as the division drops the rest. From a million
// on, the shared formatter takes over.
std::string rowScore(Coins score) {
    if (score < 1'000) return std::to_string(score);
    return score < 1'000'000 ? wholeThousands(score) : NumFormatTool::inThousands(score, 2);
}

// Always shortened, and cut rather than rounded: 1,999 gives 1K and 2,500,000,000 gives 2500M.
std::string ownScore(Coins score) {
    return score < 1'000'000'000 ? wholeThousands(score) : fmt::format("{}M", score / 1'000'000);
}

}  // namespace

RankSlider::RankSlider(ThemeGate& scene, int curTheme)
    : Layout("rank_slider2"), list_(listIn(node("ranklayer"), rowHeight)), pages_(*this, scene, curTheme) {
    fitBesideReels();
    for (const char* control : {"pull_btn", "hide_more_btn"}) onTap(control, [this] { play("open"); });
    onTap("back_btn", [this] { play("collapsed"); });
    onTap("more_btn", [this] {
        play("sub main");
        pages_.open(RankPages::Page::prizes);
    });
    play("open");
}

// The list keeps its width; the frame round it takes what room the screen has left of the widest reels.
void RankSlider::fitBesideReels() {
    constexpr double halfOfReels = 420;
    Node& frame = node("slider_frame");
    // With the screen's centre at 600 there is room for 600 - 420 = 180, held between the widths
    // of the list and of the frame. std::clamp needs the list to be no wider than the frame.
    const double width = std::clamp(screenCenter().x - halfOfReels, list_.size().width, frame.size().width);
    node("slider_column").moveBy({(width - frame.size().width) / 2, 0});
    frame.moveBy({width - frame.size().width, 0});
}

void RankSlider::initRankList(const Ranking& ranking) {
    // A ranking without rows changes nothing: the old list stays and the old countdown runs on.
    if (ranking.rows.empty()) return;
    shown_ = ranking;
    // The rows are made from shown_ and not from the argument, which may be gone when the list
    // asks for one.
    list_.setRows(shown_.rows.size(), [this](std::size_t index) {
        const RankEntry& entry = shown_.rows[index];
        return makeRow(entry, entry.rank == shown_.meRank);
    });
    // A player below third place sees the list from 3 * 90 = 270 down, past the three cups.
    if (ranking.meRank > rowsInView) list_.scrollTo(rowsInView * rowHeight);

    showOwnPlace(ranking);
    label("prize_label").setText(NumFormatTool::inThousands(ranking.poolBet, 2));
    // Only one countdown may run, since an older one would remove the panel at its own end.
    countdown_.cancel();
    countdown_ = countDown(ranking.leftTime);
}

std::unique_ptr<Node> RankSlider::makeRow(const RankEntry& entry, bool own) const {
    auto made = std::make_unique<ListRow>("rank_item", "itemlayer");
    ListRow& row = *made;
    Label& place = row.label("rank_label").setText(std::to_string(entry.rank));
    if (entry.rank >= 1 && entry.rank <= placesWithCup) {
        row.sprite("rank_cup").setImage(fmt::format("cup_{}_mini.png", entry.rank));
        place.setTextColor(Color::rgb(92, 2, 6));
    } else {
        place.moveBy({0, -5}).setScale(0.8);
    }
    row.label("score_label").setText(rowScore(entry.betNum));
    showAvatar(row.node("headlayer"), entry.picture);
    if (own) row.node("bgsprite").setTint(Color::rgb(255, 62, 30)).setOpacity(255);
    return made;
}

void RankSlider::showOwnPlace(const Ranking& ranking) {
    // The floor of 1 avoids a division by zero. With 50 players and 10 prizes the bar is 400 * 0.2
    // = 80 high, and the head of the player in place 25 stands at 400 * (1 - 0.5) = 200.
    const auto shareOfField = [&](int places) {
        return std::clamp(static_cast<double>(places) / std::max(ranking.rankNum, 1), 0.0, 1.0);
    };
    node("playerbar").setSize({26, barHeight * shareOfField(ranking.awardNum)});

    // First of one would be a share of 1 and put the head at the foot of the bar, so this case is
    // set to the top by hand.
    const bool alone = ranking.meRank == 1 && ranking.rankNum == 1;
    Node& head = node("player_head_layer");
    head.setPosition({head.position().x, alone ? barHeight : barHeight * (1 - shareOfField(ranking.meRank))});
    label("facelabel").setText(ownScore(ranking.meBet));
}

Task RankSlider::countDown(int timeleft) {
    // From 3 it shows 3, 2 and 1 for a second each and then ends. From 0 or less it still shows
    // the time once and waits one second.
    do {
        label("time_label").setText(NumFormatTool::clockText(timeleft));
        co_await wait(1s);
    } while (timeleft > 0 && --timeleft > 0);
    // Raised before the removal, so that listeners are called while the panel is still in place.
    timeUp.raise();
    removeFromParent();
}

}  // namespace glim
