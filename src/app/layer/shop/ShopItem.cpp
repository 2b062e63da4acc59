/*
 * Builds one row of the shop by filling in a shared layout. A coin pack and a VIP pack use the
 * same nodes, so each path sets or hides what the other needs. Promotion and VIP strip are added
 * on top, and the row then pops in after a delay set by its place.
 */
#include "app/layer/shop/ShopItem.h"

#include <fmt/format.h>

#include "app/layer/common/Avatar.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/NumFormatTool.h"
#include "platform/core/Runtime.h"

namespace glim {

ShopItem::ShopItem(const Product& product, int place, const std::optional<VipInfo>& vipinfo)
    : Layout("shopitem") {
    const bool coinPack = product.shopType == ShopType::coins;
    coinPack ? showCoinPack(product, place) : showVipPack(product);
    label("dollar_label").setText(fmt::format("${:.2f}", product.price));
    if (product.sendPercent > 0) showPromotion(product.sendPercent, coinPack);
    // A row built before the server has sent the VIP record gets no strip, and nothing here adds
    // one later.
    if (coinPack && vipinfo && !config().IsNoramlConfig) showVipStrip(*vipinfo);

    setScale(0);
    // Rows appear one after another: the one at place 2 waits 0.3 s and is at full size after 0.62
    // s.
    tween().wait(place * 0.15s).scaleTo(1.2, 0.16s).scaleTo(1, 0.16s);
}

void ShopItem::showCoinPack(const Product& product, int place) {
    // Tier 0 shows icon_gold_1.png, and tier 5 and above icon_gold_6.png.
    sprite("icon_gold").setImage(fmt::format("icon_gold_{}.png", std::min(product.coinTier(), 5) + 1));
    label("gold_label").setText(NumFormatTool::getResultNum(product.coin));
    label("ticket_label").setText(fmt::format("+{}", product.pricePercent));
    if (place == 0) sprite("best_popular_img").setImage("tag_best.png").setVisible(true);
    if (place == 2) sprite("best_popular_img").setImage("tag_popular.png").setVisible(true);
}

void ShopItem::showVipPack(const Product& product) {
    const int tier = std::min(product.vipTier(), topVipLevel);
    sprite("icon_gold").setImage(fmt::format("vip_card_v{}.png", tier + 1)).setPosition({85, -20});
    sprite("vip_flag").setImage(vipIcon(tier));
    node("vip_pack").setVisible(true);
    node("dollar_label").setPosition({473, 37});
    for (const char* name : {"gold_label", "ticket_label", "ticket_bg"}) node(name).setVisible(false);
}

void ShopItem::showPromotion(double sendPercent, bool onCoinPack) {
    // Exactly 1, a bonus of 100 percent, still takes the "bv" badge; only more takes "mp". The
    // badge's name also picks the atlas for the digits, so the two match.
    const std::string badge = sendPercent > 1 ? "common_list_mp" : "common_list_bv";
    const std::string percent = fmt::format("{:.0f}", sendPercent * 100);  // the atlas has no decimal point
    // A VIP pack never shows the badge; its digits appear only under IsNoramlConfig.
    sprite("promotion_icon").setImage(badge + ".png").setVisible(onCoinPack);
    node("extra_layer")
        .setVisible(true)
        .addChild<GlyphLabel>(1, percent, badge + "_number.png", Size{19, 37})
        .setName("extra_digits")
        .setPosition(node("extra_label").position())
        .setScale(0.75)
        .setVisible(onCoinPack || config().IsNoramlConfig);
}

void ShopItem::showVipStrip(const VipInfo& vipinfo) {
    const int level = vipinfo.vipLevel;
    // Level 0 has no strip. The level is also the index into the awards, so with 3 awards only
    // levels 1 and 2 pass.
    if (level <= 0 || level >= std::ssize(vipinfo.buyCoinAwards)) return;
    node("vip_layer").setVisible(true);
    sprite("vip_icon").setImage(vipIcon(level));
    // The award is a share: 0.25 reads "+25%".
    label("vip_bonus").setText(fmt::format("+{}%", NumFormatTool::plain(vipinfo.buyCoinAwards[level] * 100)));
    sweepLight();
}

// Never finishes by itself: the light stays hidden for a random few seconds, then plays its 15
// frames in half a second.
Task ShopItem::sweepLight() {
    const auto frames = frameNames("shop_list_vip_tag_l{}.jpg", 1, 15);
    Sprite& light = node("anim_layer").addChild<Sprite>(0);
    light.setAnchor({}).setAdditive(true).setTint({255, 148, 147});
    while (true) {
        // Hidden before the wait, or the last frame would stay on the strip between sweeps.
        light.setVisible(false);
        co_await wait(Seconds(dice().between(1, 5)));
        light.setVisible(true);
        co_await light.animate(frames, 1.0s / 30);
    }
}

}  // namespace glim
