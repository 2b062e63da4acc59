#include "app/layer/play/Scene_Totalbar.h"

#include <fmt/format.h>

#include "app/layer/common/HudScale.h"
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
