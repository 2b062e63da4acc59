/*
 * Keeps the VIP record that the server sends, opens the shop over the scene and books purchases.
 * The level is held twice, in viplevel and in the record, and a purchase updates both.
 */
#include "app/layer/shop/Cashier.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/shop/ShopLayer.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"

namespace glim {

VipInfo VipInfo::parse(const Json& param) {
    return {param["vipLevel"].integer(0),
            param["vipConfs"].map([](const Json& level) { return level["buyCoinAward"].number(0); })};
}

Cashier::Cashier(WindowHost& scene) : Component(scene.overlay()), scene_(scene) {
    netManager().registerMsg<VipInfo>(GameConst::MSGID_VipInfo, *this,
                                      [this](const VipInfo& record) { vipinfo_ = record; });
    netManager().requestVipInfo();
}

void Cashier::onBuyCoins() {
    musicPlay().playBuyBtnEft();
    openShop();
}

void Cashier::openShop() {
    scene_.overlay().addChild<ShopLayer>(100, scene_);
}

CoinPileLayer* Cashier::buyCoinCallBack(const ChargeReply& reply, Node* window) {
    scene_.renewTotalCoin(reply.coin);
    if (reply.vipLevel) {
        viplevel = *reply.vipLevel;
        // The record may not have arrived yet; then viplevel alone takes the new level.
        if (vipinfo_) vipinfo_->vipLevel = viplevel;
    }
    // The window may have closed while the store answered, which is why the coins are booked first
    // and without it.
    return window && reply.chargeCoin > 0 ? &window->addChild<CoinPileLayer>(999, 3) : nullptr;
}

}  // namespace glim
