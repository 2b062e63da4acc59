#include "app/layer/play/Scene_Totalbar.h"

#include <fmt/format.h>

#include "app/layer/common/HudScale.h"
#include "app/layer/common/PopupCountdown.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

Scene_Totalbar::Scene_Totalbar()
    : layout_(addChild<Layout>(0, "scene_total_bar")),
      win_(layout_.label("win_label")),
      caption_(layout_.label("feature_label")) {
    setWinNum(0);
    layout_.node("layer1").setScale(hudScale());
    if (config().Device_Is_Ipad) layout_.moveBy({0, -10});
    giveWayToCountdowns();
}

// On a wide screen a pop-up's countdown stands where the win is shown, and on a tablet it may touch the
// caption above it. The win and its caption step aside for as long as one is up, so that they stay in sight.
Task Scene_Totalbar::giveWayToCountdowns() {
    struct Place {
        Label& label;
        Vec2 position, anchor;
        double fit;
    };
    std::vector<Place> homes;
    for (Label* label : {&win_, &caption_})
        homes.push_back({*label, label->position(), label->anchor(), label->fit()});
    for (;;) {
        co_await waitUntil([this] { return countdownOverWin().has_value(); });
        const Rect dial = *countdownOverWin();
        for (const Place& home : homes) stepAside(home.label, dial);
        co_await waitUntil([] { return PopupCountdown::shownBoxes().empty(); });
        for (const Place& home : homes)
            home.label.setFit(home.fit).setAnchor(home.anchor).setPosition(home.position);
    }
}

std::optional<Rect> Scene_Totalbar::countdownOverWin() const {
    if (!isShown()) return std::nullopt;
    for (const Rect& dial : PopupCountdown::shownBoxes()) {
        for (const Label* label : {&win_, &caption_})
            if (!dial.intersection(label->screenBox()).empty()) return dial;
    }
    return std::nullopt;
}

// From the right of the countdown to the end of the room, shrunk to that if need be; a count-up then grows
// away from the countdown.
void Scene_Totalbar::stepAside(Label& label, const Rect& dial) {
    constexpr double gap = 6;
    const Node& parent = *label.parent();
    const Rect room = layout_.node("win_room").screenBox();
    const double left = parent.toLocal(Vec2{dial.right(), dial.center().y}).x + gap;
    const double right = parent.toLocal(Vec2{room.right(), room.center().y}).x;
    label.setFit(std::min(label.fit(), right - left));
    label.setAnchor({0, 0.5}).setPosition({left, label.position().y});
}

void Scene_Totalbar::setLineNum(int lines) {
    setFeatureLabel(fmt::format("PLAYING {} LINES + FEATURE", lines));
}

void Scene_Totalbar::setFeatureLabel(std::string text) {
    caption_.setText(std::move(text));
}

void Scene_Totalbar::setWinNum(Coins win, bool removeDollar) {
    win_.setText((removeDollar ? "" : "$") + NumFormatTool::getResultNum(win));
}

void Scene_Totalbar::playNormalWinEffect() {
    layout_.play("normal active");
    caption_.setVisible(true);
}

void Scene_Totalbar::playBigWinEffect(bool megaWin) {
    onBigWinEnd();
    layout_.play("big win");
    caption_.setVisible(false);
    gold_ =
        layout_.node("color_bg").addChild<GoldRain>(0, megaWin ? GoldRain::Kind::mega : GoldRain::Kind::big);
}

void Scene_Totalbar::onBigWinEnd() {
    if (gold_) gold_->stopBigWinGold();
}

}  // namespace glim
