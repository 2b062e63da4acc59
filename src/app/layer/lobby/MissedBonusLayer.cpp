/*
 * Shows the theme and the win of the missed bonus that gameData() keeps, with two buttons that
 * dismiss it alike.
 */
#include "app/layer/lobby/MissedBonusLayer.h"

#include "app/layer/common/ThemeTitles.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

MissedBonusLayer::MissedBonusLayer() : RewardWindow("window_missed_bonus", 1.66s, 1.66s) {
    for (const char* control : {"close_btn", "ok_btn"}) layout().onTap(control, [this] { onClose(); });
    const MissedBonus missed = gameData().getMissedBonus();
    layout().sprite("theme_img").setImage(themeCover(missed.theme));
    layout().label("win_label").setText("$" + NumFormatTool::getResultNum(missed.totalWin));
}

void MissedBonusLayer::onClose() {
    musicPlay().playBtnEft();
    // Cleared on dismissal rather than on showing, so this window leaves the record alone until
    // the player has tapped.
    gameData().clearMissedBonus();
    removeFromParent();
}

}  // namespace glim
