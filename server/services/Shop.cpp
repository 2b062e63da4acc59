#include "server/services/Shop.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/services/Vip.h"
#include "server/world/Digest.h"

namespace practice {
namespace {

enum class ShopType { coins = 1, starter = 2, video = 3, vip = 4 };

struct Product {
    std::string_view id;  // the client reads its third field as the coin tier and its fourth as the VIP level
    ShopType type;
    int cents;
    Coins coins;
    int tickets;
    double promotion;  // 1 is twice the coins that the price normally buys
    int vipLevel;
};

constexpr Product starterPack{"glimmerhall_starter_1_0", ShopType::starter, 499, 336'000, 10, 3};
constexpr Product videoGift{"glimmerhall_video_0_0", ShopType::video, 99, 15'000, 1};

constexpr std::array<Product, 10> shelf{{
    {"glimmerhall_coins_0_0", ShopType::coins, 99, 15'000, 1},
    {"glimmerhall_coins_1_0", ShopType::coins, 499, 84'000, 3},
    {"glimmerhall_coins_2_0", ShopType::coins, 999, 210'000, 6, 0.25},
    {"glimmerhall_coins_3_0", ShopType::coins, 1'999, 504'000, 12, 0.5},
    {"glimmerhall_coins_4_0", ShopType::coins, 4'999, 1'680'000, 30, 1},
    {"glimmerhall_coins_5_0", ShopType::coins, 9'999, 5'040'000, 70, 2},
    {"glimmerhall_vip_0_3", ShopType::vip, 999, 30'000, 0, 0, 3},
    {"glimmerhall_vip_0_4", ShopType::vip, 1'999, 60'000, 0, 0, 4},
    {"glimmerhall_vip_0_5", ShopType::vip, 4'999, 150'000, 0, 0, 5},
    {"glimmerhall_vip_0_6", ShopType::vip, 9'999, 300'000, 0, 0, 6},
}};

Json describe(const Product& product) {
    return Json::object({{"productId", product.id},
                         {"shopType", static_cast<int>(product.type)},
                         {"price", product.cents / 100.0},
                         {"coin", product.coins},
                         {"pricePercent", product.tickets},
                         {"sendPercent", product.promotion}});
}

const Product& productForSale(const std::string& id) {
    if (id == starterPack.id) return starterPack;
    const auto found = std::ranges::find(shelf, id, &Product::id);
    if (found == shelf.end()) throw Refusal{Status::paramError};
    return *found;
}

// Both stores' receipts, and the video claim, carry the order as a JSON text.
Json orderOf(const Json& param) {
    const bool ios = param["chargeType"].text("") == "ios";
    const Json order = Json::parse(param[ios ? "verifyData" : "originalJson"].text()).value_or(Json());
    if (order["orderId"].text().empty()) throw Refusal{Status::paramError};
    return order;
}

}  // namespace

Shop::Shop(World& world) : world_(world) {
    world.router.on({Model::general, 2, "shopinfo"}, [](const Request&) {
        Json rows = Json::array();
        for (const Product& product : shelf) rows.push(describe(product));
        return Json::object({{"shop", rows}});
    });
    world.enterHall.listen([](Account& player, Json& hall) {
        hall.set("showChargeNew", player.state["shop"]["hasStarterPack"].boolean(false) ? 0 : 1);
        hall.set("chargeNewShop", describe(starterPack)).set("chargeGiftShop", describe(videoGift));
    });
    world.servlets["ChargeOrder"] = [this](Account& player, const Json& param) {
        const bool video = param["itemType"].text("") == "freead";
        const Coins credited = video ? creditVideo(player, param) : creditPurchase(player, param);
        return Json::object(
            {{"coin", player.coins}, {"chargeCoin", credited}, {"vipLevel", player.vipLevel}});
    };
    world.scenarios["no-starter-pack"] = [](Account& player) {
        player.state["shop"].set("hasStarterPack", true);
    };
}

// No store stands behind practice receipts, so there is no signature of theirs to check.
Coins Shop::creditPurchase(Account& player, const Json& param) {
    const Json order = orderOf(param);
    const std::string orderId = order["orderId"].text();
    const Product& product = productForSale(order["productId"].text());
    if (wasCredited(orderId)) return 0;

    // The order is noted in the account, so that it is saved together with its coins.
    Json& state = player.state["shop"];
    state.set("orders", state["orders"].set(orderId, true));
    if (product.type == ShopType::starter) state.set("hasStarterPack", true);

    const int extraPercent = product.type == ShopType::coins ? vipLevelOf(player).buyCoinPercent : 0;
    const Coins coins = product.coins * (100 + extraPercent) / 100;
    player.coins += coins;
    player.tickets += product.tickets;
    player.vipLevel = std::max(player.vipLevel, product.vipLevel);
    gainVipExp(player, product.cents);
    return coins;
}

Coins Shop::creditVideo(Account& player, const Json& param) const {
    const Json orderId = orderOf(param)["orderId"];
    const std::string signature =
        md5(fmt::format("{}{}{}", player.key, player.coins, world_.options.rewardKey));
    if (param["signature"].text() != signature) throw Refusal{Status::paramError};

    // These ids are only the time of the claim, so two players may well share one.
    Json& state = player.state["shop"];
    if (state["lastVideo"] == orderId) return 0;
    state.set("lastVideo", orderId);
    player.coins += videoGift.coins;
    player.tickets += videoGift.tickets;
    return videoGift.coins;
}

bool Shop::wasCredited(const std::string& orderId) const {
    return std::ranges::any_of(world_.accounts.all(), [&](Account& account) {
        return account.state["shop"]["orders"].has(orderId);
    });
}

}  // namespace practice
