// The sleigh bell against literal replies: three re-spins from one paid reply with the sleighs and bells held
// under covers, and the bonus of sixteen tokens that ends in a pick of the multiplier.
#include <tuple>

#include "app/machine/FeaturePopup.h"
#include "app/machine/SlotMachineLayer.h"
#include "platform/scene/Shapes.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

constexpr Coins balance = 100'000;

// Column by column, row 1 on top. The paid board holds a sleigh at (1, 1) and a bell at (3, 2); the first
// extra board keeps both and lands a second wild, which is never held; the second adds a bell at (5, 4); the
// third loses the sleigh.
const std::string paidBoard = R"([["112301","102302","102303","102304"],["102305","102306","102307","102308"],
    ["102301","102309","102303","102304"],["102305","102306","102307","102308"],
    ["102301","102302","102303","102304"]])";
const std::vector<std::string> extraBoards = {
    R"([["112301","102303","102304","102305"],["102306","112302","102308","102301"],
    ["102302","102309","102304","102305"],["102306","102307","102308","102301"],
    ["102302","102303","102304","102305"]])",
    R"([["112301","102304","102305","102306"],["102307","102308","102301","102302"],
    ["102303","102309","102305","102306"],["102307","102308","102301","102302"],
    ["102303","102304","102305","102309"]])",
    R"([["102301","102301","102301","102301"],["102302","102302","102302","102302"],
    ["102303","102309","102303","102303"],["102304","102304","102304","102304"],
    ["102305","102305","102305","102309"]])",
};
// What each board at rest has covered, paid board first.
const std::vector<std::vector<std::pair<Cell, std::string>>> covered = {
    {{{1, 1}, "112301.png"}, {{3, 2}, "102309.png"}},
    {{{1, 1}, "112301.png"}, {{3, 2}, "102309.png"}},
    {{{1, 1}, "112301.png"}, {{3, 2}, "102309.png"}, {{5, 4}, "102309.png"}},
};

SpinReply respins(Coins coin) {
    std::string listed;
    for (const std::string& board : extraBoards) listed += (listed.empty() ? "" : ",") + board;
    return {.coin = coin,
            .board = paidBoard,
            .result = topLineWin,
            .fields = fmt::format(R"("addBoards":[{}],)", listed)};
}

using Covers = std::vector<std::pair<Vec2, std::string>>;

void order(Covers& covers) {
    std::ranges::sort(covers, {}, [](const auto& cover) { return std::tuple{cover.first.x, cover.first.y}; });
}

struct Theme1023 : PlayTest {
    Theme1023() { startIn(1023); }

    Coins bet() const { return scene().hud().bets.totalBet(); }
    int betNum() const { return scene().hud().bets.curBetNum(); }

    static Vec2 cellCenter(Cell cell) {
        return screenCenter() - Vec2{390, 230} + Vec2{(cell.col - 0.5) * 155, (4 - cell.row + 0.5) * 123};
    }

    // The covers on show: sprites that the machine itself holds over the reels.
    static Covers covers() {
        Covers found;
        for (const Node* node : drive::shownNodes()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (sprite && dynamic_cast<const SlotMachineLayer*>(sprite->parent()))
                if (sprite->image().name == "112301.png" || sprite->image().name == "102309.png")
                    found.emplace_back(sprite->position(), sprite->image().name);
        }
        order(found);
        return found;
    }
    static Covers expected(std::size_t step) {
        Covers found;
        for (const auto& [cell, image] : covered[step]) found.emplace_back(cellCenter(cell), image);
        order(found);
        return found;
    }

    // The event has ended on the reply's one result, from its one request: its lines, its win, its balance.
    void expectTheOneResult(Coins after) {
        game->until(
            "the lines", [] { return drive::find("Polyline") != nullptr; }, 3s);
        settle();
        EXPECT_EQ(requests("spin").size(), 1u);
        EXPECT_EQ(game->text("win_label"), "$100");
        EXPECT_EQ(scene().counters().shownCoins(), after);
        EXPECT_TRUE(scene().idle());
    }

    void untilSpinning() {
        game->until(
            "the reels' start", [this] { return reels().spinning(); }, 5s);
    }
};

// One request and one bet; the extra boards land in turn under the covers of the board before, with no line
// drawn and no win counted until the last, which shows the reply's one result.
TEST_F(Theme1023, ThreeRespinsPlayFromOneReplyAndOneBet) {
    const Coins after = balance - bet() + 100;
    answer("spin", {respins(after).text()});
    spin();
    untilSpinning();
    untilReelsRest();
    game->wait(0.2s);
    EXPECT_EQ(covers(), expected(0));
    EXPECT_EQ(playing("1023_bg").size(), 1u) << "the backdrop";

    for (std::size_t board = 0; board < extraBoards.size(); ++board) {
        SCOPED_TRACE(board);
        untilSpinning();
        if (board == 0) {
            EXPECT_EQ(covers(), expected(0)) << "held while the reels turn";
        }
        EXPECT_FALSE(drive::find("btn_stop") && drive::reachable(game->node("btn_stop")));
        untilReelsRest();
        game->wait(0.2s);
        EXPECT_EQ(reels().symbolAt({3, 2})->image().name, "102309.png");
        EXPECT_FALSE(drive::find("Polyline"));
        EXPECT_EQ(game->text("win_label"), "$0");
        EXPECT_EQ(scene().counters().shownCoins(), balance - bet());
        if (board + 1 < extraBoards.size()) {
            EXPECT_EQ(covers(), expected(board + 1));
        }
    }
    EXPECT_TRUE(covers().empty());
    EXPECT_TRUE(playing("1023_bg").empty());
    EXPECT_EQ(reels().symbolAt({1, 1})->image().name, "102301.png") << "the last board stays";

    expectTheOneResult(after);
}

// STOP on a re-spin of an auto run ends the run, not the re-spin: the count goes at once, the re-spin turns
// as long as the one before it, and the event runs to its end with its one result; no paid spin follows.
TEST_F(Theme1023, StopOnARespinOfAnAutoRunEndsTheRunAndNotTheRespin) {
    const Coins after = balance - bet() + 100;
    answer("spin", {respins(after).text()});
    const auto turning = [this] {
        untilSpinning();
        const Seconds from = scheduler().now();
        untilReelsRest();
        return scheduler().now() - from;
    };
    startAutoSpins(10);
    untilSpinning();
    untilReelsRest();
    const Seconds untouched = turning();

    untilSpinning();
    const Seconds from = scheduler().now();
    game->wait(0.3s);
    game->tap("stop_autospin_btn");
    EXPECT_FALSE(scene().hud().autoSpinning());
    EXPECT_FALSE(drive::find("auto_num_bg"));
    untilReelsRest();
    EXPECT_NEAR((scheduler().now() - from).count(), untouched.count(), 0.05);

    turning();  // the third
    expectTheOneResult(after);
    EXPECT_TRUE(drive::reachable(game->node("btn_spin"))) << "the normal panel";
}

// A re-login in the middle of the re-spins ends them: the covers and the backdrop go, and the next spin asks
// the server and takes a bet.
TEST_F(Theme1023, AResetDuringTheRespinsEndsThemAndTheNextSpinIsPaid) {
    answer("spin", {respins(balance - bet() + 100).text()});
    spin();
    untilSpinning();
    untilReelsRest();
    untilSpinning();
    reconnect();
    game->until(
        "the reset", [] { return scene().idle(); }, 10s);
    EXPECT_TRUE(covers().empty());
    EXPECT_TRUE(playing("1023_bg").empty());

    const Coins before = scene().counters().shownCoins();
    game->force("line");
    spin();
    untilReelsRest();
    EXPECT_EQ(requests("spin").size(), 2u);
    EXPECT_EQ(scene().counters().shownCoins(), before - bet());
    settle();
    EXPECT_TRUE(covers().empty());
    expectAtRest();
}

// The picks show the dealt entries in pick order whichever tokens are touched, a touch during a count-up
// opens nothing, and three blue marks end the board; the card picked shows the dealt multiplier and the two
// others the rest in order. The balance moves only when the result is collected.
TEST_F(Theme1023, TheTokensAndTheMultiplierPickShowTheDealtBonusAndPayAtCollection) {
    const Coins stage1 = 1200;
    const Coins total = stage1 * betNum() * 2, after = 250'000;
    std::string others;
    for (int k = 1; k <= 12; ++k)
        others += fmt::format(R"({}{{"type":{},"betNum":{}}})", k > 1 ? "," : "", k % 3 == 0 ? 2 : 1, k * 10);
    const std::string result = fmt::format(
        R"({{"winSt1":[{{"type":3,"betNum":0}},{{"type":1,"betNum":1200}},{{"type":3,"betNum":0}},
        {{"type":3,"betNum":0}}],"awardSt1s":[{}],"scatterNum":0,"winSt2":{{"betNum":2}},
        "awardSt2s":[{{"betNum":3}},{{"betNum":1}}],"winTotleBet":{}}})",
        others, total);
    enterBonus(result, "play_btn", after);
    game->until("pick_16", 20s);
    game->wait(0.5s);
    const Coins paid = scene().counters().shownCoins();

    const int order[] = {7, 2, 16, 9};
    for (std::size_t k = 0; k < std::size(order); ++k) {
        game->tap(fmt::format("pick_{}", order[k]));
        game->wait(0.3s);
        if (k == 1) game->tap("pick_1");  // while the score counts: opens nothing
        game->wait(k == 1 ? 2.2s : 1.5s);
    }
    EXPECT_EQ(game->text("scorelabel"), "1:200");
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(drive::find(fmt::format("blueboxer{}", slot))) << slot;
        EXPECT_FALSE(drive::find(fmt::format("redboxer{}", slot))) << slot;
    }
    EXPECT_EQ(scene().counters().shownCoins(), paid);

    game->until(
        "the cards", [] { return drive::find("timer_label") != nullptr; }, 10s);
    EXPECT_EQ(game->text("scorelabel"), atlasText(stage1 * betNum()));
    // The cards' pictures on show, grey ones marked, in order.
    const auto cards = [] {
        std::vector<std::string> shown;
        for (const Node* node : drive::shownNodes())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node))
                if (sprite->image().name.starts_with("1023_extract_item_"))
                    shown.push_back(sprite->image().name + (sprite->isGrey() ? " grey" : ""));
        std::ranges::sort(shown);
        return shown;
    };
    const std::string closed = "1023_extract_item_4.png";
    EXPECT_EQ(cards(), (std::vector{closed, closed, closed}));
    game->wait(0.5s);
    audio().forgetPlayed();
    game->tap("pick_2");
    EXPECT_EQ(audio().timesPlayed("1023_bonus_fp.mp3"), 1);
    EXPECT_EQ(audio().timesPlayed("1023_3v1_2.mp3"), 0);
    EXPECT_EQ(playing("1023_extract_anim").size(), 1u);
    game->wait(0.45s);
    EXPECT_EQ(cards(), (std::vector{closed, closed, closed}))
        << "the face comes half a second after the pick";
    game->wait(0.1s);
    EXPECT_EQ(cards(), (std::vector<std::string>{closed, closed, "1023_extract_item_6.png"}));
    game->until(
        "the others", [this] { return game->text("timer_label") == "2"; }, 5s);
    EXPECT_EQ(audio().timesPlayed("1023_3v1_2.mp3"), 1);
    EXPECT_EQ(playing("1023_extract_anim").size(), 2u) << "over the two others";
    EXPECT_EQ(game->text("score_label"), atlasText(stage1 * betNum()));
    EXPECT_EQ(game->text("total_label"), atlasText(total));
    game->wait(1s);
    std::vector<std::string> grey;
    for (const Node* node : drive::shownNodes())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->isGrey())
            grey.push_back(sprite->image().name);
    std::ranges::sort(grey);
    EXPECT_EQ(grey, (std::vector<std::string>{"1023_extract_item_5.png", "1023_extract_item_7.png"}));

    game->until("collect_btn", 10s);
    EXPECT_EQ(scene().counters().shownCoins(), paid);
    game->wait(0.5s);
    game->tap("collect_btn");
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), after);
    EXPECT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_TRUE(scene().idle());
}

// On the tokens and on the envelopes alike, a touch picks what it began on, wherever the finger lifts; one
// that begins off them picks nothing, wherever it lifts.
TEST_F(Theme1023, ATouchPicksWhatItBeganOnWhereverItLifts) {
    std::string others;
    for (int k = 1; k <= 13; ++k) others += fmt::format(R"({}{{"type":1,"betNum":{}}})", k > 1 ? "," : "", k);
    enterBonus(fmt::format(R"({{"winSt1":[{{"type":3,"betNum":0}},{{"type":3,"betNum":0}},
        {{"type":3,"betNum":0}}],"awardSt1s":[{}],"scatterNum":0,"winSt2":{{"betNum":2}},
        "awardSt2s":[{{"betNum":3}},{{"betNum":1}}],"winTotleBet":0}})",
                           others),
               "play_btn");
    const Vec2 off{40, 40};  // on neither a token nor an envelope
    const auto at = [this](int item) {
        return game->node(fmt::format("pick_{}", item)).screenBox().center();
    };
    // The picture that the item of that place shows, and whether any has been picked.
    const auto faceAt = [](Vec2 place) {
        std::string face;
        for (const Sprite* sprite : picturesShown("1023_extract_item_"))
            if (sprite->screenBox().contains(place)) face = sprite->image().name;
        return face;
    };
    const auto touch = [this](Vec2 from, Vec2 to) {
        game->press(from);
        game->move(to);
        game->release(to);
        game->wait(1s);
    };
    for (const auto& [items, covered, opened] : {std::tuple{16, "1023_extract_item_1.png", "pick_16"},
                                                 {3, "1023_extract_item_4.png", "timer_label"}}) {
        SCOPED_TRACE(opened);
        game->until(opened, 20s);
        game->wait(0.5s);
        touch(off, at(2));
        for (int item = 1; item <= items; ++item) EXPECT_EQ(faceAt(at(item)), covered) << item;
        touch(at(1), off);
        EXPECT_NE(faceAt(at(1)), covered);
        EXPECT_EQ(faceAt(at(2)), covered);
        for (int item = 2; items == 16 && item <= 3; ++item) {
            game->tap(fmt::format("pick_{}", item));
            game->wait(1.5s);
        }
    }
    settle();
}

// Bells of the bonus in columns 3 and 4, so that the last column is the one to hold back.
const std::string bellsAhead =
    R"([["102301","102302","102303","102304"],["102305","102306","102307","102308"],
    ["162301","102302","102303","102304"],["102305","162301","102307","102308"],
    ["102301","102302","102303","102304"]])";

// The re-spins and the free spins hold the last column back for a third bell as any spin would, though the
// paid spin of the re-spins wins no bonus.
TEST_F(Theme1023, ExtraBoardsAndFreeSpinsHoldTheReelForTheBonus) {
    const auto batchAsked = [this] {
        return std::ranges::any_of(requests("spin"), [](const Json& request) { return request["act"] == 4; });
    };
    std::vector<int> paid, free;  // the columns held back
    Owner listener;
    reels().bonusThree.listen(listener, [&](int col) { (batchAsked() ? free : paid).push_back(col); });
    const std::string extra = fmt::format("[{0},{0},{0}]", bellsAhead);
    answer("spin", {SpinReply{.coin = balance - bet(),
                              .board = paidBoard,
                              .fields = fmt::format(R"("addBoards":{},)", extra)}
                        .text()});
    spin();
    settle();
    EXPECT_EQ(paid, (std::vector{5, 5, 5})) << "one on each extra board";

    const std::string batch = SpinReply{.act = 4, .boards = {bellsAhead, bellsAhead, bellsAhead}}.text();
    game->server().filterReplies([batch](const std::string& id, const std::string& frame) {
        const bool isBatch = id == "spin" && frame.find(R"("act":4)") != std::string::npos;
        return std::vector{isBatch ? batch : frame};
    });
    game->force("free");
    spin();
    settle();
    EXPECT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_EQ(free, (std::vector{5, 5, 5})) << "one on each free spin";
}

// Untouched, the score leaves 0.2 s after its count-up has shown the win, ahead of the title's second loop; a
// touch during the count-up sends it that soon too, and one after it half a second after the touch.
TEST_F(Theme1023, TheBigWinEndsSoonAfterItsCountUp) {
    const std::pair<std::optional<Seconds>, double> cases[] = {{{}, 4.0}, {1s, 1.0}, {3.1s, 1.3}};
    const SpinReply big{.coin = balance + 20'000, .board = paidBoard, .result = bigTopLineWin, .bigWin = 1};
    answer("spin", std::vector<std::string>(std::size(cases), big.text()));
    for (const auto& [touch, lasts] : cases) {
        SCOPED_TRACE(touch ? touch->count() : 0);
        EXPECT_NEAR(bigWinLasts("1023_bigwin_anim", touch).count(), lasts, 0.1);
        settle();
    }
}

// A bonus that ends in free spins is one spin of an auto run, counted once: a run of two that meets one still
// plays two paid spins, and ends after the second.
TEST_F(Theme1023, AnAutoRunCountsABonusThatEndsInFreeSpinsOnce) {
    game->force("free");
    startAutoSpins(10);
    scene().hud().setAutoSpins(2);
    settle();
    std::size_t paid = 0, batches = 0;
    for (const Json& request : requests("spin")) (request["act"] == 2 ? paid : batches) += 1;
    EXPECT_EQ(requests("bonusGame").size(), 1u);
    EXPECT_EQ(batches, 1u) << "the free spins";
    EXPECT_EQ(paid, 2u);
    EXPECT_FALSE(scene().hud().autoSpinning());
}

// The pads count their lines in the atlas's glyphs, half size and grey, at the middle of their plates.
TEST_F(Theme1023, ThePadsCountTheirLinesInGreyGlyphs) {
    int pads = 0;
    for (const Node* node : drive::shownNodes()) {
        if (node->name() != "pad_digits") continue;
        ++pads;
        EXPECT_EQ(dynamic_cast<const Label&>(*node).text(), "50");
        EXPECT_TRUE(node->isGrey());
        EXPECT_EQ(node->scale().x, 0.5);
        EXPECT_EQ(node->position(), (Vec2{58, 81}));
    }
    EXPECT_EQ(pads, 2);
    EXPECT_FALSE(drive::find("linenum_label"));
}

}  // namespace
}  // namespace glim::test
