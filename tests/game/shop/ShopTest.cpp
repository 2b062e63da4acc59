/*
 * Exercises the shop over a machine, with the banners, the VIP window and the web shop that belong
 * to it: purchases that succeed, fail or are refused, the rows made from a price list, and the
 * address that the web shop signs. openShop() gives the rows time to come in before a helper
 * counts or taps them, and a change of tab needs awaitRows() again. Scripted shopinfo replies have
 * to be in place before the shop asks for them.
 */
#include "app/layer/shop/GiftPacks.h"
#include "app/layer/shop/VipLayer.h"
#include "app/layer/shop/WebviewLayer.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/ServerSynData.h"
#include "platform/storage/Crypto.h"
#include "tests/game/shop/WindowTest.h"

namespace glim::test {
namespace {

struct ShopTest : WindowTest {
    ShopTest() { startIn(1001); }

    void awaitRows() { game->wait(2.5s); }
    void openShop() {
        scene().onBuyCoins();
        awaitRows();
    }
    void closeShop() { game->tap("close_btn"); }
};

// Out of order, with a row of another kind and without some optional fields.
constexpr const char* priceList = R"({"shop":[
    {"shopType":1,"productId":"a_b_9_0","price":99.99,"coin":3588052,"pricePercent":70,"sendPercent":2},
    {"shopType":4,"productId":"a_b_0_2","price":1.99},
    {"shopType":1,"productId":"a_b_5_0","price":9.99,"coin":1000,"sendPercent":1},
    {"shopType":3},
    {"shopType":1,"productId":"short","price":0.99,"coin":999,"pricePercent":1},
    {"shopType":4,"productId":"a_b_0_3","price":19.99,"sendPercent":1},
    {"shopType":4,"productId":"a_b_0_77","price":29.99},
    {"shopType":1,"productId":"a_b_2_0","price":5,"coin":84000,"pricePercent":3,"sendPercent":0.15}]})";

TEST_F(ShopTest, RunningOutOfCoinsOpensItAPurchaseCreditsAndPlayGoesOn) {
    // Exactly one bet: the first spin uses it up, and the second opens the shop instead of
    // reaching the server, which is why one spin request is counted.
    game->server().setCoins(scene().hud().bets.totalBet());
    // setCoins() changes the server's side, so the scene is told the same number and both agree on
    // what can be paid.
    scene().renewTotalCoin(game->server().coins());
    spin();
    settle();
    spin();
    game->until("ShopLayer", 0s);
    EXPECT_EQ(requests("spin").size(), 1u);

    awaitRows();
    tapRow("btn_buy", 2);  // the first is the top bar's
    // This tap comes while the first purchase is still running and is ignored: one native call,
    // and 84,000 coins on top of a balance of 0.
    tapRow("btn_buy", 1);
    game->until("CoinPileLayer");
    EXPECT_EQ(nativeCalls("buyProduct").size(), 1u);
    EXPECT_EQ(scene().counters().shownCoins(), 84'000);

    settle();
    spin();
    settle();
    EXPECT_EQ(requests("spin").size(), 2u);
    expectAtRest();
}

TEST_F(ShopTest, ACancelledOrRefusedPurchaseLeavesItUsableAndTheCoinsUnchanged) {
    const Coins before = game->server().coins();
    answer("shopinfo", {reply("shopinfo", priceList)});  // products that the server will not credit
    openShop();
    // The last outcome is the refused one: the payment itself succeeds, but the server does not
    // credit the product, so no coin pile may appear.
    for (const Outcome outcome : {Outcome::cancel, Outcome::fail, Outcome::succeed}) {
        game->native().outcome = outcome;
        tapRow("btn_buy", 1);
        // With 0s the spinner has to be up as soon as the row is tapped. It must be gone again
        // before the next pass can tap the same row.
        game->until("LoadingLoopLayer", 0s);
        game->untilGone("LoadingLoopLayer", 2s);
        EXPECT_FALSE(drive::find("CoinPileLayer"));
    }
    EXPECT_EQ(nativeCalls("buyProduct").size(), 3u);
    closeShop();
    EXPECT_EQ(game->server().coins(), before);
    expectAtRest();
}

TEST_F(ShopTest, EachTabListsItsOwnPacksCheapestFirst) {
    // Two replies, because the list is asked for when the shop opens and again when the tab
    // changes.
    answer("shopinfo", std::vector(2, reply("shopinfo", priceList)));
    openShop();
    EXPECT_EQ(game->text("buy_title"), "BUY\u3000COINS");
    EXPECT_THAT(texts("dollar_label"), ElementsAre("$0.99", "$5.00", "$9.99", "$99.99"));
    EXPECT_THAT(texts("gold_label"), ElementsAre("999", "84,000", "1,000", "3,588,052"));
    // The tickets are the pricePercent values; the $9.99 row has none and shows +0.
    EXPECT_THAT(texts("ticket_label"), ElementsAre("+1", "+3", "+0", "+70"));
    // sendPercent times 100: 0.15, 1 and 2 become 15, 100 and 200. The $0.99 row has no
    // sendPercent and draws no digits, so four rows give three entries.
    EXPECT_THAT(texts("extra_digits"), ElementsAre("15", "100", "200"));
    EXPECT_THAT(pictures("promotion_icon"),
                ElementsAre("common_list_bv.png", "common_list_bv.png", "common_list_mp.png"));
    // The picture is one above the third part of the productId, up to 6: a_b_2_0 gives 3, a_b_5_0
    // gives 6, and a_b_9_0 is held at 6. The id "short" has no such part and gets picture 1.
    EXPECT_THAT(pictures("icon_gold"),
                ElementsAre("icon_gold_1.png", "icon_gold_3.png", "icon_gold_6.png", "icon_gold_6.png"));
    EXPECT_THAT(pictures("best_popular_img"), ElementsAre("tag_best.png", "tag_popular.png"));
    EXPECT_THAT(all("vip_layer"), IsEmpty());

    game->tap("buy_vips_btn");
    awaitRows();
    // Of the three rows with shopType 4, a_b_0_2 at $1.99 is left out.
    EXPECT_THAT(texts("dollar_label"), ElementsAre("$19.99", "$29.99"));
    // The id's last part is the level, held at 6, and the card is numbered one higher: 3 gives
    // card v4 with flag v3, while 77 gives card v7 with flag v6.
    EXPECT_THAT(pictures("icon_gold"), ElementsAre("vip_card_v4.png", "vip_card_v7.png"));
    EXPECT_THAT(pictures("vip_flag"), ElementsAre("icon_v3.png", "icon_v6.png"));
    for (const char* name :
         {"gold_label", "ticket_label", "extra_digits", "promotion_icon", "best_popular_img"})
        EXPECT_THAT(all(name), IsEmpty()) << name;
}

TEST_F(ShopTest, AnEmptyOrDamagedListDrawsNoRowsAndTheCleanConfigurationOnlyTheCheapest) {
    for (const char* param : {"{}", R"({"shop":[]})", R"({"shop":7})", R"({"shop":[{"shopType":1}]})"}) {
        answer("shopinfo", {reply("shopinfo", param)});
        openShop();
        EXPECT_THAT(all("the_item"), IsEmpty()) << param;
        closeShop();
    }
    config().IsNoramlConfig = true;
    scene().cashier().buyCoinCallBack({game->server().coins(), 0, 3}, nullptr);
    openShop();
    // No reply is scripted for this opening, so the usual list arrives, and the configuration set
    // above cuts it down to one row.
    EXPECT_THAT(texts("dollar_label"), ElementsAre("$0.99"));
    EXPECT_THAT(all("vip_layer"), IsEmpty());
}

TEST_F(ShopTest, AVipPackPutsItsBonusOnEveryCoinRow) {
    openShop();
    game->tap("buy_vips_btn");
    awaitRows();
    tapRow("btn_buy", 1);
    game->until("CoinPileLayer");
    // The coin pile blocks touches, so the tab can be tapped only once it has gone.
    game->untilGone("CoinPileLayer");
    game->tap("buy_coins_btn");
    awaitRows();
    EXPECT_EQ(texts("vip_bonus"), std::vector<std::string>(6, "+20%"));
    EXPECT_EQ(pictures("vip_icon").at(0), "icon_v3.png");

    const Node& light = *all("anim_layer").at(0)->children().at(0);
    // Waiting for dark first and then for two full changes shows that the sweep repeats and is not
    // simply left on.
    for (const bool lit : {false, true, false, true})
        game->until(
            "the sweep", [&] { return light.visible() == lit; }, 5.1s);
}

TEST_F(ShopTest, ARowThatSticksOutOfTheListCannotBeBought) {
    openShop();
    // Gives the enabled state of the coin rows once the list has come to rest; the first button is
    // dropped because it is the top bar's.
    const auto dragBy = [&](double distance) {
        game->drag({400, 290}, {400, 290 + distance});
        game->wait(2s);
        auto rows = enabled("btn_buy");
        rows.erase(rows.begin());
        return rows;
    };
    // At one end of the list the top row of six is cut off and disabled, at the other end the
    // bottom one.
    EXPECT_THAT(dragBy(200), ElementsAre(false, true, true, true, true, true));
    EXPECT_THAT(dragBy(-200), ElementsAre(true, true, true, true, true, false));
}

TEST_F(ShopTest, TheBannersShowTheirPacks) {
    auto& starter = scene().addChild<NewerGiftList>(100, [] {});
    // The 3 is a bonus of 300%, so the coins are four times what the price brought before: 336,001
    // / 4 is 84,000.25, shown as 84,000.
    starter.resetGiftData({"id", {}, 4.99, 336'001, 10, 3});
    for (const auto& [name, text] : {std::pair("coin_label", "336,001"),
                                     {"price_label", "NOW ONLY $4.99"},
                                     {"precoin_label", "84,000"},
                                     {"percent_label", "300%"},
                                     {"ticket_label", "+10"}})
        EXPECT_EQ(starter.label(name).text(), text);

    auto& gift = scene().addChild<NormalGiftList>(100, [] {});
    for (const auto& [price, art] :
         {std::pair(0.99, "ad1_a_list.jpg"), {14.99, "ad1_c_list.jpg"}, {49.99, "ad1_b_list.jpg"}}) {
        // The same banner is filled again each time, so its picture has to be replaced, not added
        // to.
        gift.resetGiftData({"id", ShopType::video, price, 1000});
        EXPECT_THAT(pictures("ad_img"), ElementsAre(art));
    }
}

TEST_F(ShopTest, TheVipWindowLightsTheLevelsReachedAndPromisesWhatTheServerGrants) {
    // Where the mask stands at level 0, kept from the first pass as the origin for the others.
    std::optional<double> home;
    for (const int level : {0, 3, 6, 9}) {
        Layout& window = scene().addChild<VipLayer>(99, level).layout();
        const Node& mask = window.node("level_mask");
        if (!home) home = mask.position().x;
        EXPECT_EQ(mask.visible(), level > 0);
        // One column is 112 wide and the mask stops at the seventh: level 3 moves it by 336, and
        // levels 6 and 9 both by 672.
        EXPECT_EQ(mask.position().x - *home, std::min(level, 6) * 112);
        for (int column = 0; column < 7; ++column) {
            // Jewels are named from 1 but columns count from 0. Level 0 already lights the first
            // jewel, level 3 the first four; the rest are dimmed to 80.
            EXPECT_EQ(window.node(fmt::format("jewel{}", column + 1)).tint().r, column <= level ? 255 : 80);
            const double award = scene().cashier().vipinfo()->buyCoinAwards.at(column);
            EXPECT_EQ(window.label(fmt::format("coin_bonus{}", column)).text(),
                      fmt::format("+{:.0f}%", award * 100));
        }
        game->wait(0.5s);
        game->tap(level ? "return_btn" : "close_btn");
        EXPECT_FALSE(drive::find("VipLayer"));
    }
}

TEST_F(ShopTest, TheWebShopSignsTheRawValuesAndShowsNoneOfThem) {
    config().reqWebViewURL = "https://points.example/shop?";
    config().reqWebViewKey = "key";
    gameData().recordUid(7);
    serverSynData().setUserId("p k");
    gameData().updateFacekBookId("", "left over", "left over");
    const std::string start = "https://points.example/shop?uid=7&upk=p+k&fbId=";
    // The signature covers the unencoded values joined without separators, then the key: 7, "p k"
    // and "key" make "7p kkey", although the query itself carries p+k. Without a Facebook id, the
    // leftover name and picture appear in neither.
    EXPECT_EQ(WebviewLayer::signedAddress(), start + "&name=&picture=&signature=" + md5("7p kkey"));
    gameData().updateFacekBookId("12", "Red & Blue", "http://a.b/c-d");
    EXPECT_EQ(WebviewLayer::signedAddress(),
              start + "12&name=Red+%26+Blue&picture=http%3A%2F%2Fa.b%2Fc-d&signature=" +
                  md5("7p k12Red & Bluehttp://a.b/c-dkey"));

    scene().addChild<WebviewLayer>(100);
    game->wait(0.5s);
    // Neither the native page nor the label may carry the query, which holds the player's values
    // and the signature.
    EXPECT_EQ(game->native().webPage(), "https://points.example/shop");
    EXPECT_EQ(game->text("address_label"), "https://points.example/shop");
    game->tap("close_btn");
    EXPECT_EQ(game->native().webPage(), "");
}

}  // namespace
}  // namespace glim::test
