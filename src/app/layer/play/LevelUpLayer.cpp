/*
 * Shows the new level and its award, and ends in collect. Both windows build on the protected
 * constructor, which fills the layout and stores onCollect; each then adds its own countdown, and
 * LevelUpShare hands its countdown to a SharePanel, whose result collects as well.
 */
#include "app/layer/play/LevelUpLayer.h"

#include "app/layer/play/SharePanel.h"

namespace glim {

LevelUpLayer::LevelUpLayer(int level, Coins reward, std::function<void()> onCollect)
    : LevelUpLayer("level_up", level, reward, std::move(onCollect)) {
    addCountdown(
        *this, [this] { collect(); }, 275);
}

LevelUpLayer::LevelUpLayer(std::string_view layoutName, int level, Coins reward,
                           std::function<void()> onCollect)
    : RewardWindow(layoutName, 1.66s, 1.66s), onCollect_(std::move(onCollect)) {
    layout().play("in");
    layout().label("curlevel_label").setText(std::to_string(level));
    layout().label("reward_label").setText(std::to_string(reward));
    layout().onTap("collect_bonus", [this] { collect(); });
}

LevelUpShare::LevelUpShare(int level, Coins reward, std::function<void()> onCollect)
    : LevelUpLayer("level_up_share", level, reward, std::move(onCollect)) {
    const std::string theme = SharePanel::themeName();
    auto& panel = addChild<SharePanel>(0, layout(),
                                       addCountdown(
                                           *this, [this] { collect(); }, 100, 200),
                                       "Click here to post a message about this win!",
                                       "I've got a big win in " + theme);
    // theme is copied because the local is gone when the tap comes; panel can be held by reference
    // because it is a child of this window.
    layout().onTap("share_btn",
                   [=, this, &panel] { panel.share(theme + "Level Up", [this] { collect(); }); });
}

}  // namespace glim
