/*
 * Asks for the contest's state as it is built, and shows the waiting prizes when the answer comes.
 */
#include "app/layer/gambler/GamblerAdList.h"

#include "app/layer/common/CoinUI.h"
#include "app/publicdata/NetManager.h"

namespace glim {

GamblerAdList::GamblerAdList(WindowHost& lvscene) : Layout("window_ad_list_kog"), pool_(*this, lvscene) {
    setAnchor({0.5, 0.5});
    shimmerNowAndThen(*this, "Default Timeline");
    netManager().registerMsg(GameConst::MSGID_RequestGambler, *this,
                             [this](const Json& param) { initCoinNum(param["meBetPool"].int64()); });
    netManager().requestGamblerInfo();
}

void GamblerAdList::initCoinNum(Coins meBetPool) {
    pool_.show(meBetPool);
    // The label's parent is hidden, not just the label, so what else lies in it goes too when no
    // prize waits.
    label("coin_label").parent()->setVisible(meBetPool > 0);
}

}  // namespace glim
