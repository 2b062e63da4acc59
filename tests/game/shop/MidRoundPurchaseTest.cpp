// The coin counter opens the shop whatever the round is doing, and coins bought while the round runs end up
// in the balance that the player sees, without changing what the round itself counts.
#include "tests/game/shop/WindowTest.h"

namespace glim::test {
namespace {

enum class When { paidSpinTurns, freeSpinsHaveWon, screenIsUp };

// A moment in a round that a scenario deals.
struct Moment {
    int theme;
    std::string scenario;
    When when;
    std::string screen = {};  // the feature's screen that is up then
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.theme << " " << moment.scenario;
}

// What the round counts of its own: its win, or its free spins' or its bonus' total, in the win box, and the
// free-spin panel's count and win.
struct RoundCounts {
    std::string win;
    std::string freeSpinsLeft;
    std::string freeSpinWin;

    bool operator==(const RoundCounts&) const = default;
};

void PrintTo(const RoundCounts& counts, std::ostream* out) {
    *out << counts.win << ", " << counts.freeSpinsLeft << ", " << counts.freeSpinWin;
}

// How the round stood once the coins were bought, some time after the moment, and how it ended.
struct Play {
    RoundCounts atPurchase;
    RoundCounts atEnd;
    Coins shown;
    Coins server;
};

struct Buying : WindowTest {
    // Buys the cheapest pack in the shop that the coin counter opens, and gives the coins that it brings. The
    // shop stays open beneath the coin pile.
    Coins buyFromTheCoinCounter() {
        EXPECT_TRUE(drive::reachable(game->node("buycoins_btn")));
        game->tap("buycoins_btn");
        game->until("ShopLayer", 0.1s);
        game->until("the rows", [] { return all("btn_buy").size() > 1; });
        game->wait(0.6s);  // they have popped in
        std::string coins = texts("gold_label").at(0);
        std::erase(coins, ',');
        tapRow("btn_buy", 1);  // the first is the top bar's
        game->until("CoinPileLayer");
        return std::stoll(coins);
    }
    void closeShop() {
        game->untilGone("CoinPileLayer");
        game->tap("close_btn");
    }
};

struct MidRoundPurchase : Buying, testing::WithParamInterface<Moment> {
    bool atTheMoment() {
        const Moment& moment = GetParam();
        const bool freeSpin = drive::find<SlotMachineLayer>()->playingFreeSpins();
        switch (moment.when) {
            case When::paidSpinTurns: return reels().spinning() && !freeSpin;
            case When::freeSpinsHaveWon: return freeSpin && roundCounts().win != "$0";
            case When::screenIsUp: return drive::find(moment.screen) != nullptr;
        }
        return false;
    }

    // The round's moment, played to as a player would.
    void playToTheMoment() {
        game->force(GetParam().scenario);
        spin();
        const Seconds from = scheduler().now();
        while (!atTheMoment()) {
            ASSERT_LT(scheduler().now() - from, 120s) << "the moment does not come";
            drive::tapWhatIsAsked(*game);
            game->wait(0.1s);
        }
        game->wait(0.5s);  // the screen has come in
    }

    // Shown or not: a feature's screen may hide the controls.
    static RoundCounts roundCounts() {
        Hud& hud = scene().hud();
        return {winBoxText(scene().counters().winbar()), hud.label("spin_left_label").text(),
                hud.label("totalbet_auto_label").text()};
    }
    static std::string winBoxText(const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && node.name() == "win_label")
            return label->text();
        for (const auto& child : node.children())
            if (std::string text = winBoxText(*child); !text.empty()) return text;
        return "";
    }

    void playToTheEnd(Play& play) {
        settle();
        EXPECT_TRUE(scene().idle());
        play.atEnd = roundCounts();
        play.shown = shownCoins();
        play.server = game->server().coins();
    }

    // At the moment. Gives how long after it the purchase was booked, and the coins that it brought.
    std::pair<Seconds, Coins> buy(Play& play) {
        const Seconds moment = scheduler().now();
        const Coins coins = buyFromTheCoinCounter();
        EXPECT_TRUE(atTheMoment()) << "the moment has passed before the purchase";
        play.atPurchase = roundCounts();
        const Seconds booked = scheduler().now() - moment;
        closeShop();
        return {booked, coins};
    }

    // The same round, played by another new player who buys nothing.
    Play playUnbought(Seconds until) {
        const TempDir elsewhere;
        options.dataDir = elsewhere.path();
        Play play;
        startIn(GetParam().theme);
        playToTheMoment();
        game->wait(until);
        play.atPurchase = roundCounts();
        playToTheEnd(play);
        game.reset();
        return play;
    }
};

TEST_P(MidRoundPurchase, TheCoinCounterOpensTheShopAndOnlyTheBalanceTakesWhatIsBought) {
    Play bought;
    startIn(GetParam().theme);
    playToTheMoment();
    const auto [booked, coins] = buy(bought);
    playToTheEnd(bought);

    const Play unbought = playUnbought(booked);

    EXPECT_EQ(bought.shown, bought.server);
    EXPECT_EQ(bought.server, unbought.server + coins);
    EXPECT_EQ(bought.atPurchase, unbought.atPurchase);
    EXPECT_EQ(bought.atEnd, unbought.atEnd);
}

// The free spins' reply is lost, and the coins are bought while the machine waits to ask again. The answer
// that it gets then is the first one again, with the balance from before the purchase.
TEST_F(Buying, ABalanceThatARepeatedAnswerStillNamesDoesNotUndoAPurchase) {
    startIn(1005);
    game->server().filterReplies([lost = false](const std::string& id, const std::string& frame) mutable {
        const bool freeSpins = id == "spin" && Json::parse(frame).value_or(Json())["act"].integer(0) == 3;
        if (!freeSpins || std::exchange(lost, true)) return std::vector{frame};
        return std::vector<std::string>();
    });
    game->force("free");
    spin();
    tapWhenUp("1005_ui_btn_play");
    game->wait(1s);
    buyFromTheCoinCounter();
    closeShop();
    settle();
    ASSERT_EQ(requests("spin").size(), 3u) << "the free spins were asked for again";
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MidRoundPurchase,
    testing::Values(Moment{1001, "line", When::paidSpinTurns}, Moment{1001, "free", When::freeSpinsHaveWon},
                    // Re-spins that come with the paid reply, credited with it beside its balance.
                    Moment{1019, "re-spins", When::paidSpinTurns},
                    // Screens that let touches through to the controls beneath: a pop-up before its free
                    // spins are asked for, a pick that rewrites the spin's win, and two bonus games.
                    Moment{1005, "free", When::screenIsUp, "1005_ui_btn_play"},
                    Moment{1017, "pick-wild", When::screenIsUp, "SmallGameLayer"},
                    Moment{1024, "cards-5", When::screenIsUp, "CardElementLayer"},
                    Moment{1025, "bonus", When::screenIsUp, "BonusGameLayer"}),
    [](const auto& info) { return caseName(info.param.theme, info.param.scenario); });

}  // namespace
}  // namespace glim::test
