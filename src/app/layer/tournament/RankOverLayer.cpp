#include "app/layer/tournament/RankOverLayer.h"

#include "app/layer/common/ThemeTitles.h"
#include "app/publicdata/Constants.h"
#include "platform/gfx/Images.h"
#include "platform/storage/Store.h"

namespace glim {

RankOverLayer::RankOverLayer(const std::function<void()>& showHistory) : Window("windown_rank_info") {
    for (const char* control : {"close_btn", "play_btn"})
        layout().onTap(control, [this] { removeFromParent(); });
    layout().onTap("history_btn", [this, showHistory] {
        showHistory();
        removeFromParent();
    });
    // In the lobby there may be no theme yet.
    if (const auto playing = store().integer(CurLevelKey); playing > 0)
        setThemeImage(static_cast<int>(playing));
}

void RankOverLayer::showPointsMsg() {
    layout()
        .label("msg_label")
        .setText("Points Tournament has already begun! Join NOW to gain QM points for FREE :)");
}

// Its cover goes with it: a tournament's notice comes by the hall's clock, each of another theme.
void RankOverLayer::setThemeImage(int themeId) {
    layout().sprite("theme_img").setImage(images().getUnkept(themeCover(themeId)));
}

void announcePointsTournament(Node& scene, const Json& status, const std::function<void()>& showHistory) {
    if (status["isScore"].integer(0) <= 0) return;
    const int themeId = status["mapId"].integer();
    auto& notice = scene.addChild<RankOverLayer>(RankOverLayer::noticeDepth, showHistory);
    notice.showPointsMsg();
    notice.setThemeImage(themeId);
}

}  // namespace glim
