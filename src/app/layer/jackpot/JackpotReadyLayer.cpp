/*
 * Fills the bet window from one pool entry, and lets either blue button lead into the theme. The
 * chosen bet and the pool travel through the store, since enterNewGame is given the theme alone.
 */
#include "app/layer/jackpot/JackpotReadyLayer.h"

#include <fmt/format.h>

#include "app/layer/common/ThemeTitles.h"
#include "app/publicdata/Constants.h"
#include "app/publicdata/NumFormatTool.h"
#include "platform/storage/Store.h"

namespace glim {

JackpotPool JackpotPool::parse(const Json& entry) {
    // The last two bets fall back to 0 when they are absent; the other four fields have no
    // fallback.
    return {entry["mapId"].integer(),        entry["betPool"].int64(),     entry["showJoinMaxBet"].int64(),
            entry["showJoinMinBet"].int64(), entry["showMaxBet"].int64(0), entry["showMinBet"].int64(0)};
}

JackpotReadyLayer::JackpotReadyLayer(ThemeGate& lobby, const JackpotPool& jpdata, Coins poolnum)
    : Window("JackPot_ready") {
    layout().play("in");
    layout().label("jp_label").setText(NumFormatTool::getResultNum(jpdata.betPool));
    layout().sprite("jp_cover").setImage(themeCover(jpdata.mapId));
    layout().sprite("jp_img").setImage(fmt::format("jpimg_{}.jpg", jpdata.mapId));
    for (const auto& [button, bet] : {std::pair{"bluebtn1", jpdata.showJoinMaxBet},
                                      {"bluebtn2", jpdata.showJoinMinBet},
                                      {"redbtn1", jpdata.showMaxBet},
                                      {"redbtn2", jpdata.showMinBet}}) {
        // Each amount goes into two labels, such as bluebtn1_label1 and bluebtn1_label2.
        for (const int copy : {1, 2})
            layout().label(fmt::format("{}_label{}", button, copy)).setText(NumFormatTool::getResultNum(bet));
    }

    // Taps come after the constructor has returned, so the handlers hold copies of the theme, the
    // pool and the bets. The lobby is held by reference and must outlive this window.
    const auto chooseBet = [&lobby, poolnum, themeId = jpdata.mapId](Coins bet) {
        // Both values are written and flushed before the theme is entered, so that they are in the
        // store by then.
        store().set(JackpotDefaultBetKey, bet);
        store().set(JackpotDefaultPool, poolnum);
        store().flush();
        lobby.enterNewGame(themeId);
    };
    layout().onTap("blue_btn1", [=] { chooseBet(jpdata.showJoinMaxBet); });
    layout().onTap("blue_btn2", [=] { chooseBet(jpdata.showJoinMinBet); });
    layout().onTap("close_btn", [this] { removeFromParent(); });
}

}  // namespace glim
