// A scene's side of buying: it keeps the player's VIP record, opens the shop and books what was bought.
#pragma once

#include <optional>
#include <vector>

#include "app/layer/common/WindowHost.h"
#include "app/publicdata/util/ChargeReply.h"

namespace glim {

class CoinPileLayer;

struct VipInfo {
    int vipLevel = 0;
    std::vector<double> buyCoinAwards;  // by level: the extra share of the coins bought

    // Throws JsonError.
    static VipInfo parse(const Json& param);
};

class Cashier : public Component {
public:
    // Asks the server for the VIP record.
    explicit Cashier(WindowHost& scene);

    // Nothing until the server has answered.
    const std::optional<VipInfo>& vipinfo() const { return vipinfo_; }

    // The first is the second with the buy button's sound.
    void onBuyCoins();
    void openShop();
    // Books a verified order. If it brought coins, gives the piles that it has put on the window.
    CoinPileLayer* buyCoinCallBack(const ChargeReply& reply, Node* window);

    // The lobby sets it on arrival, and purchases raise it.
    int viplevel = 0;

private:
    WindowHost& scene_;
    std::optional<VipInfo> vipinfo_;
};

}  // namespace glim
