// The bazaar against literal replies: the coin and the stalls, lists that run out, a coin pick whose reply
// never comes, and the free spins that the scatters count.
#include "app/machine/FeaturePopup.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr Coins balance = 99'400;

std::string paidSpin(std::string_view trigger, std::string_view board) {
    return SpinReply{.coin = balance, .board = std::string(board), .fields = std::string(trigger)}.text();
}

const std::string bonusBoard =
    R"([["101301","101302","101303","101304"],["161301","101306","101307","101308"],
    ["101301","161301","101303","101304"],["101305","101306","161301","101308"],
    ["101301","101302","101303","101304"]])";

const std::string scatterBoard =
    R"([["191301","101302","101303","101304"],["101301","101306","101307","101308"],
    ["101301","191301","101303","101304"],["101305","101306","101307","101308"],
    ["101301","101302","101303","191301"]])";

std::string awards(const std::vector<int>& values) {
    std::string list;
    for (const int value : values)
        list += fmt::format(R"({}{{"awardNum":{}}})", list.empty() ? "" : ",", value);
    return "[" + list + "]";
}

std::string tokenReply(Coins coin, int face, const std::vector<int>& picks, const std::vector<int>& others,
                       Coins total) {
    return fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},"bigWin":0,
        "result":{{"winSt1":{{"awardNum":{}}},"awardSt1":[],"winSt2":{},"awardSt2":{},"winTotalBet":{}}}}}}})",
                       coin, face, awards(picks), awards(others), total);
}

struct Theme1013 : PlayTest {
    Theme1013() { startIn(1013); }

    int bet() const { return scene().hud().bets.curBetNum(); }

    const Node* stall(int tag) { return drive::find(fmt::format("prize_{}", tag)); }
    // The curtain that has opened over a stall, whose value stands 35 points below its middle.
    const Armature* curtain(int tag) {
        const Node* prize = stall(tag);
        for (const Armature* curtain : playing("1013_extract_effect_item_anim_1"))
            if (prize && (curtain->position() - prize->position() - Vec2{0, 35}).length() < 0.5)
                return curtain;
        return nullptr;
    }
};

// The third coin turns to 7, the others to 5 on the lower tag and 9. Whichever stall is opened, the k-th
// opens on the k-th value, and the picks left count down at 0.8 of their cells' size; the five left closed
// take the three others in turn; the balance moves only at the collection.
TEST_F(Theme1013, TheCoinAndTheStallsShowTheDealInTurnAndPayOnlyAtTheCollection) {
    const std::vector<int> picks{300, 150, 1000, 200, 400, 600, 100};
    const Coins total = 2'750 * bet(), after = balance + total;
    answerAll({{"spin", {paidSpin(R"("bonusGameWay":1,"scatterNum":0,)", bonusBoard)}},
               {"bonusGame", {tokenReply(after, 7, picks, {50, 80, 120}, total)}}});
    spin();
    game->until("pick_3", 20s);
    ASSERT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_EQ(requests("bonusGame")[0]["param"]["betNum"], bet());
    game->wait(0.5s);
    // A touch that begins on one coin and ends on another picks the one where it ends.
    const Vec2 first = game->node("pick_1").screenBox().center();
    const Vec2 third = game->node("pick_3").screenBox().center();
    game->press(first);
    game->move(third);
    game->release(third);
    game->until(
        "the other coins", [] { return drive::find("coin_face_2") != nullptr; }, 5s);
    EXPECT_EQ(dynamic_cast<const Sprite&>(game->node("coin_face_1")).image().name,
              "1013_extract_anim_in_5.png");
    EXPECT_EQ(dynamic_cast<const Sprite&>(game->node("coin_face_2")).image().name,
              "1013_extract_anim_in_7.png");

    game->until("pick_12", 10s);
    EXPECT_EQ(game->text("timer_label"), "7");
    EXPECT_EQ(game->node("timer_label").scale().x, 0.8) << "of its cells";
    const std::pair<int, const char*> opened[] = {{5, "300"}, {12, "150"}, {1, "1000"}, {8, "200"},
                                                  {2, "400"}, {9, "600"},  {7, "100"}};
    int left = 7;
    for (const auto& [tag, shown] : opened) {
        SCOPED_TRACE(tag);
        game->wait(0.5s);
        game->tap(fmt::format("pick_{}", tag));
        game->wait(0.2s);
        EXPECT_EQ(game->text(fmt::format("prize_{}", tag)), shown);
        EXPECT_EQ(game->text("timer_label"), std::to_string(--left));
        game->wait(1.6s);
    }
    EXPECT_EQ(game->text("win_label"), "2:750");
    game->until(
        "the closed stalls", [this] { return stall(11) != nullptr; }, 5s);
    const std::pair<int, const char*> others[] = {{3, "50"}, {4, "80"}, {6, "120"}, {10, "50"}, {11, "80"}};
    for (const auto& [tag, shown] : others) EXPECT_EQ(game->text(fmt::format("prize_{}", tag)), shown) << tag;
    // From their first frame the others' values stand grey over the opening curtains; the picks' lie under
    // theirs, in colour.
    for (int tag = 1; tag <= 12; ++tag) {
        SCOPED_TRACE(tag);
        const bool picked = std::ranges::count(opened, tag, &std::pair<int, const char*>::first) > 0;
        ASSERT_TRUE(curtain(tag));
        EXPECT_EQ(greyed(*stall(tag)), !picked);
        EXPECT_EQ(drawnUnder(*curtain(tag), *stall(tag)), !picked);
        EXPECT_EQ(drawnUnder(*stall(tag), *curtain(tag)), picked);
    }

    game->until("start_btn", 10s);
    EXPECT_EQ(game->text("score_label"), "2:750");
    EXPECT_EQ(game->text("timer_label"), std::to_string(bet()));
    EXPECT_EQ(game->text("win_label"), atlasText(total));
    EXPECT_EQ(scene().counters().shownCoins(), balance);
    game->wait(0.5s);
    game->tap("start_btn");
    settle();
    EXPECT_TRUE(scene().idle());
    EXPECT_EQ(scene().counters().shownCoins(), after);
}

// No picks and no other values: the stalls open grey and empty, and the pop-up shows nothing won. More picks
// than stalls: the twelve are opened and the picking ends.
TEST_F(Theme1013, ListsThatRunOutEndTheStallsWithoutLockingPlay) {
    std::vector<int> many(14, 100);
    const std::pair<std::vector<int>, int> cases[] = {{{}, 0}, {many, 12}};
    for (const auto& [picks, opened] : cases) {
        SCOPED_TRACE(opened);
        const Coins total = 100 * opened * bet();
        answerAll({{"spin", {paidSpin(R"("bonusGameWay":1,"scatterNum":0,)", bonusBoard)}},
                   {"bonusGame", {tokenReply(balance + total, 9, picks, {}, total)}}});
        spin();
        game->until("pick_1", 20s);
        game->wait(0.5s);
        game->tap("pick_1");
        game->until("pick_12", 10s);
        for (int tag = 1; tag <= opened; ++tag) {
            game->wait(0.3s);
            game->tap(fmt::format("pick_{}", tag));
            game->wait(1.7s);
        }
        game->wait(2.5s);
        for (const Armature* curtain : playing("1013_extract_effect_item_anim_1"))
            EXPECT_NE(curtain->playing(), "1013_extract_effect_item_actve_1");
        for (int tag = 1; tag <= 12; ++tag) EXPECT_EQ(stall(tag) != nullptr, opened > 0) << tag;
        game->until("start_btn", 20s);
        EXPECT_EQ(game->text("score_label"), atlasText(100 * opened));
        game->wait(0.5s);
        game->tap("close_btn");
        settle();
        EXPECT_TRUE(scene().idle());
        EXPECT_EQ(scene().counters().shownCoins(), balance + total);
    }
}

// Without a reply the coins never come; the time-out takes the bonus away and unlocks play.
TEST_F(Theme1013, ACoinPickWhoseReplyNeverComesIsAskedAgainAndThenLetGo) {
    answerAll({{"spin", {paidSpin(R"("bonusGameWay":1,"scatterNum":0,)", bonusBoard)}}, {"bonusGame", {}}});
    spin();
    game->until(
        "the request", [this] { return requests("bonusGame").size() == 1; }, 20s);
    game->wait(2s);
    EXPECT_FALSE(drive::find("pick_1"));
    EXPECT_FALSE(scene().idle());

    game->wait(ServerLink::patience);
    EXPECT_EQ(requests("bonusGame").size(), 2u) << "asked again";
    EXPECT_FALSE(scene().idle());
    game->until(
        "the player let go", [] { return scene().idle(); }, ServerLink::persistence);
    EXPECT_TRUE(drive::find("Network_Offline"));
    game->tap("close_btn");
    game->server().filterReplies({});
    spin();
    settle();
    expectAtRest();
}

// The scatters' count goes to the pop-up as it stands, at a third of its cells' size; the batch is asked for
// by act 4 and its total credited.
TEST_F(Theme1013, TheScattersCountIsTheNumberOfFreeSpins) {
    const std::string batch =
        SpinReply{.act = 4,
                  .coin = balance,
                  .boards = std::vector<std::string>(3, bonusBoard),
                  .results = std::vector<std::string>(
                      3, R"({"winTotal":400,"spinWins":[{"winLineWay":"1_1,2_1,3_1,4_1,5_1",
                                                "winLineNum":3}]})"),
                  .totalWinBet = 1200,
                  .fields = R"("scatterNum":5,)"}
            .text();
    answerAll({{"spin", {paidSpin(R"("scatterNum":3,)", scatterBoard), batch}}});
    spin();
    game->until("start_btn", 20s);
    EXPECT_EQ(game->text("num_label"), "3");
    EXPECT_EQ(game->node("num_label").scale().x, 0.3) << "of its cells";
    game->wait(0.5s);
    game->tap("start_btn");
    game->until("the batch's request", [this] { return requests("spin").size() == 2; });
    EXPECT_EQ(requests("spin")[1]["act"], 4);

    game->until("collect_btn", 60s);
    EXPECT_EQ(game->text("numlabel"), "1:200");
    game->wait(0.5s);
    game->tap("collect_btn");
    settle();
    EXPECT_EQ(requests("spin").size(), 2u);
    EXPECT_EQ(scene().counters().shownCoins(), balance + 1'200);
}

// On a tablet, where the title sign shows over the arch.
struct Theme1013OnATablet : PlayTest {
    Theme1013OnATablet() {
        options.pixels = {1024, 768};
        startIn(1013);
    }
    static bool signShown() { return !picturesShown("1013_title.png").empty(); }
};

// Every pop-up's title, and the coins' sign, would stand right beneath the title sign: it makes way while one
// is up, and is back between them.
TEST_F(Theme1013OnATablet, TheTitleSignMakesWayForThePopupsAndTheCoins) {
    const std::string batch =
        SpinReply{.act = 4,
                  .coin = balance,
                  .boards = std::vector<std::string>(3, bonusBoard),
                  .results = std::vector<std::string>(3, R"({"winTotal":0,"spinWins":[]})"),
                  .fields = R"("scatterNum":3,)"}
            .text();
    answerAll({{"spin",
                {paidSpin(R"("scatterNum":3,)", scatterBoard), batch,
                 paidSpin(R"("bonusGameWay":1,"scatterNum":0,)", bonusBoard)}},
               {"bonusGame", {tokenReply(balance + 300, 5, {100, 200}, {50}, 300)}}});
    EXPECT_TRUE(signShown());
    spin();
    for (const char* button : {"start_btn", "collect_btn"}) {
        SCOPED_TRACE(button);
        game->until(button, 60s);
        EXPECT_FALSE(signShown());
        game->wait(0.5s);
        game->tap(button);
        game->wait(0.2s);
        EXPECT_TRUE(signShown());
    }
    settle();

    spin();
    game->until("pick_3", 20s);
    EXPECT_FALSE(signShown()) << "under the coins";
    game->wait(0.5s);
    game->tap("pick_1");
    game->until("pick_12", 10s);
    for (const char* stall : {"pick_5", "pick_6"}) {
        game->wait(0.5s);
        game->tap(stall);
        game->wait(1.8s);
    }
    game->until("start_btn", 20s);
    EXPECT_FALSE(signShown()) << "under the bonus's end";
    game->wait(0.5s);
    game->tap("start_btn");
    settle();
    EXPECT_TRUE(signShown());
}

// A touch during the count drops the score to 0.8 of its size at once; it jumps 0.5 s later.
TEST_F(Theme1013, ABigWinCutShortDropsItsScore) {
    const std::string plainBoard =
        R"([["101301","101302","101303","101304"],["101301","101306","101307","101308"],
        ["101301","101302","101303","101304"],["101305","101306","101307","101308"],
        ["101301","101302","101303","101304"]])";
    answer("spin", {SpinReply{.board = plainBoard, .result = bigTopLineWin, .bigWin = 1}.text()});
    spin();
    game->until("bigwinNum", 20s);
    game->wait(0.5s);
    EXPECT_EQ(game->node("bigwinNum").scale().x, 1);
    game->tap(screenCenter());
    game->wait(0.1s);
    EXPECT_EQ(game->node("bigwinNum").scale().x, 0.8);
    settle();
    EXPECT_TRUE(scene().idle());
}

// The reels report a run on the fourth reel, after one on the third or as the first: the glow stands on the
// fourth, 10 points above the board's middle.
TEST_F(Theme1013, ARunOnTheFourthReelLightsTheFourth) {
    struct Case {
        const std::string& board;
        std::vector<int> runs;
        int col;
        double rise;
    };
    const Case cases[] = {{bonusBoard, {3, 4}, 4, 10}, {scatterBoard, {4}, 4, 10}};
    for (const auto& [board, runs, col, rise] : cases) {
        SCOPED_TRACE(testing::Message() << col << " " << runs.size());
        answer("spin", {paidSpin("", board)});
        spin();
        game->wait(1.2s);  // the board is in, and the reels not yet coming to rest
        for (const int run : runs) reels().bonusThree.raise(run);
        ASSERT_EQ(playing("1013_column_effect").size(), 1u);
        const Vec2 at = playing("1013_column_effect")[0]->position();
        EXPECT_DOUBLE_EQ(at.x, screenCenter().x - 398 + (col - 0.5) * 160);
        EXPECT_DOUBLE_EQ(at.y, 88 + 2 * 121 + rise);
        reels().removeBonusThree.raise();
        settle();
    }
}

}  // namespace
}  // namespace glim::test
