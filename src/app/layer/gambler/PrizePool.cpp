/*
 * Drives a label and a button in a layout that belongs to someone else: a tap asks for the prizes,
 * and the answer updates label and balance.
 */
#include "app/layer/gambler/PrizePool.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

PrizePool::PrizePool(Layout& layout, WindowHost& lvscene)
    : label_(layout.label("coin_label")),
      lvscene_(lvscene),
      prize_(
          layout, GameConst::MSGID_GamblerPrize, [] { netManager().requestGamblerPrize(); },
          [this](const Json& param) { onPrizes(param); }) {
    layout.onTap("getcoin_btn", [this] { prize_.ask(); });
}

void PrizePool::show(Coins meBetPool) {
    label_.setText(NumFormatTool::getResultNum(meBetPool));
}

void PrizePool::onPrizes(const Json& param) {
    // Nothing was awarded, so neither the label nor the balance changes.
    if (param["awardCoin"].int64() <= 0) return;
    const Coins coin = param["coin"].int64();
    show(param["meBetPool"].int64());
    lvscene_.overlay().addChild<CoinPileLayer>(999, 3);
    // `coin` is the new balance, not the amount won, which is `awardCoin`.
    lvscene_.renewTotalCoin(coin);
}

}  // namespace glim
