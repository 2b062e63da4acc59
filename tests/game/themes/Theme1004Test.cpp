// The whirl of wilds and the two stages of the shell game, against literal replies.
#include "app/machine/kits/WildWhirl.h"
#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

using testing::ElementsAre;

constexpr const char* wildFigure = "1004_110401_anim";

std::string shell(int type, Coins bet) {
    return fmt::format(R"({{"type":{},"bet":{}}})", type, bet);
}

std::string shells(const std::vector<std::string>& list) {
    return fmt::format("[{}]", fmt::join(list, ","));
}

struct Theme1004 : PlayTest {
    Theme1004() { startIn(1004); }

    // A losing spin whose board holds wilds at (2,1) and (4,3).
    void spinTo(std::string_view wilds) {
        answer("spin",
               {fmt::format(R"({{"msgid":"spin","statusCode":0,"act":2,"param":{{"coin":99400,"bigWin":0,
            "level":1,"exp":600,"needExp":10000,"levelAward":0,"dhWildPos":{},
            "spinResult":{{"winTotal":0,"spinWins":[],"isRestEle":1}},
            "board":[["100406","100407","100408","100409"],["110401","100402","100403","100404"],
                     ["100406","100407","100408","100409"],["100401","100402","110401","100404"],
                     ["100406","100407","100408","100409"]]}}}})",
                            wilds)});
        spin();
    }

    std::string picture(Cell cell) { return reels().symbolAt(cell)->image().name; }

    void enterShells(const std::string& result) {
        enterBonus(result, "1004_ui_btn_play");
        game->until("stage1WinBetLabel");
    }

    // In the order of their places on the screen, from the top left; those in brackets are grey.
    std::vector<std::string> values() {
        std::map<std::pair<double, double>, std::string> byPlace;
        for (const Json& label : seen("shell_value")) {
            const auto rect = label["rect"].map([](const Json& n) { return n.number(); });
            const std::pair place{-std::round(rect[1]), std::round(rect[0])};
            const std::string shown = label["text"].text();
            byPlace[place] = label["grey"].boolean() ? "(" + shown + ")" : shown;
        }
        std::vector<std::string> list;
        for (const auto& [place, shown] : byPlace) list.push_back(shown);
        return list;
    }
};

TEST_F(Theme1004, TheReelsStopOnDecoysAndTheWildsWhirlIntoTheirCells) {
    spinTo(R"([{"posCol":2,"posRow":1},{"posCol":4,"posRow":3}])");
    game->wait(1.5s);
    EXPECT_FALSE(game->node("btn_stop").isShown() && dynamic_cast<Button&>(game->node("btn_stop")).enabled());
    untilReelsRest();
    for (const Cell cell : {Cell{2, 1}, Cell{4, 3}})
        EXPECT_THAT(picture(cell), testing::MatchesRegex("10040[1-5].png"));

    // Both wilds are on the circle round the middle of the cells, and the board is empty.
    game->wait(2s);
    const Vec2 middle = screenCenter() + Vec2{-2.5, 26};
    ASSERT_EQ(playing(wildFigure).size(), 2u);
    for (const Armature* wild : playing(wildFigure))
        EXPECT_NEAR((wild->position() - middle).length(), 240.5, 0.5);
    for (const Cell cell : Board(5, 4).cells()) EXPECT_FALSE(reels().symbolAt(cell)->visible());

    // Two wilds: the last turn ends at 3.1 s, and eighteen symbols fly back from 3.6 s, 0.1 s apart.
    game->wait(3.2s);
    EXPECT_FALSE(scene().idle());
    // The symbols on their way back fly on the machine, not cut to the reel window.
    int flying = 0;
    for (const Node* node : drive::shownNodes()) {
        if (!dynamic_cast<const Sprite*>(node)) continue;
        bool inWhirl = false, clipped = false;
        for (const Node* n = node->parent(); n; n = n->parent()) {
            inWhirl = inWhirl || dynamic_cast<const WildWhirl*>(n);
            clipped = clipped || (!inWhirl && dynamic_cast<const RectClip*>(n));
        }
        if (!inWhirl) continue;
        ++flying;
        EXPECT_FALSE(clipped);
    }
    EXPECT_GT(flying, 0);
    game->wait(0.4s);
    EXPECT_TRUE(scene().idle());
    EXPECT_TRUE(playing(wildFigure).empty());
    // The last ones are still on their way.
    game->wait(0.7s);
    for (const Cell cell : Board(5, 4).cells())
        EXPECT_TRUE(reels().symbolAt(cell)->visible()) << cell.col << "," << cell.row;
    for (const Cell cell : {Cell{2, 1}, Cell{4, 3}}) EXPECT_EQ(picture(cell), "110401.png");

    // The next spin brings no whirl of its own.
    game->server().filterReplies({});
    spin();
    untilReelsRest();
    game->wait(0.6s);
    EXPECT_TRUE(scene().idle());
}

TEST_F(Theme1004, AWhirlWithoutCellsEmptiesTheBoardAndRefillsIt) {
    spinTo("[]");
    game->until("the stop button",
                [this] { return dynamic_cast<Button&>(game->node("btn_stop")).enabled(); });
    untilReelsRest();
    game->wait(0.5s);
    for (const Cell cell : Board(5, 4).cells()) EXPECT_FALSE(reels().symbolAt(cell)->visible());
    game->wait(2.6s);
    EXPECT_TRUE(scene().idle());
    EXPECT_EQ(picture({2, 1}), "110401.png");
}

// The outer columns' effects, celebrations and landing wilds stand 5 points further in than their symbols;
// the glow stands 5 points right of its column's first, then 7 or 8, stretched upwards. The big win takes
// every button away, the lobby's, the paytable's, the options' and the shop's too.
TEST_F(Theme1004, WhatStandsOnTheOuterColumnsStandsFurtherIn) {
    const Vec2 center = screenCenter();
    const auto rowY = [&](int row) { return center.y + 203 - 118 * (row - 1); };
    const auto near = [](Vec2 a, Vec2 b) { return (a - b).length() < 0.5; };
    // Row 1 of low symbols pays across; rows 2 and 4 of columns 1 and 5 take the whirl's wilds.
    answer("spin", {SpinReply{.board = R"([["100401","100406","100408","100403"],["100401","100402","100403",
                   "100404"],["100401","100402","100403","100404"],["100401","100402","100403","100404"],
                   ["100401","100402","100403","100404"]])",
                              .result = R"({"winTotal":500,"isRestEle":1,"spinWins":[{"winLineWay":
                              "1_1,2_1,3_1,4_1,5_1","winLineNum":5}]})",
                              .fields = R"("dhWildPos":[{"posCol":1,"posRow":2},{"posCol":5,"posRow":4}],)"}
                        .text()});
    spin();
    untilReelsRest();
    // The first wild has landed; the board refills 0.2 s later.
    game->wait(3.45s);
    ASSERT_FALSE(playing(wildFigure).empty());
    EXPECT_TRUE(near(playing(wildFigure).front()->position(), {center.x - 367.5, rowY(2)}));
    game->until("the result", [] { return scene().idle(); });
    game->wait(3.1s);  // the line's first turn, and its symbols' effects
    std::vector<double> cards, frames;
    for (const Armature* card : playing("1004_card_anim")) cards.push_back(card->position().x - center.x);
    for (const Armature* frame : playing("1004_single_effect"))
        frames.push_back(frame->position().x - center.x);
    std::ranges::sort(cards);
    std::ranges::sort(frames);
    EXPECT_THAT(cards, ElementsAre(-367.5, -187.5, -2.5, 182.5, 362.5));
    EXPECT_THAT(frames, ElementsAre(-367.5, -187.5, -2.5, 182.5, 362.5));
    settle();

    // Bonus symbols in columns 1 and 3 hold column 5 back; scatters in 2 and 3 as well hold column 4 first.
    const std::string bonusIn13 = R"(["160401","100402","100403","100404"],["100401","100402","100403",
        "100404"],["160401","100402","100403","100404"],["100401","100402","100403","100404"],["160401",
        "100402","100403","100404"])";
    const std::string bonusAndScatters = R"(["160401","100402","100403","100404"],["190401","100402",
        "100403","100404"],["160401","190401","100403","100404"],["190401","100402","100403","100404"],
        ["160401","100402","100403","100404"])";
    struct Case {
        std::string board;
        std::vector<Vec2> glows;  // each place that the glow takes, in turn
    };
    for (const auto& [board, glows] :
         {Case{bonusIn13, {{center.x + 367.5, center.y + 26}}},
          Case{bonusAndScatters, {{center.x + 187.5, center.y + 26}, {center.x + 370.5, center.y + 26}}}}) {
        SCOPED_TRACE(glows.size());
        answer("spin", {SpinReply{.board = "[" + board + "]", .fields = R"("bonusGameWay":1,)"}.text()});
        spin();
        std::vector<Vec2> seenAt;
        double stretch = 0;
        while (reels().spinning()) {
            for (const Armature* glow : playing("1004_column_effect")) {
                stretch = glow->scale().y;
                if (seenAt.empty() || !near(seenAt.back(), glow->position()))
                    seenAt.push_back(glow->position());
            }
            game->wait(1 / 60.0 * 1s);
        }
        EXPECT_DOUBLE_EQ(stretch, 1.05);
        ASSERT_EQ(seenAt.size(), glows.size());
        for (std::size_t k = 0; k < glows.size(); ++k) EXPECT_TRUE(near(seenAt[k], glows[k])) << k;
        // The bonus symbols dance one point below their centres, those of the outer columns further in.
        game->wait(1s);
        std::vector<Vec2> dancers;
        for (const Armature* dancer : playing("1004_160401_anim")) dancers.push_back(dancer->position());
        ASSERT_EQ(dancers.size(), 3u);
        EXPECT_TRUE(near(dancers[0], {center.x - 367.5, rowY(1) - 1}));
        EXPECT_TRUE(near(dancers[2], {center.x + 362.5, rowY(1) - 1}));
        game->server().filterReplies({});
        settle();
    }

    game->force("big");
    spin();
    untilReelsRest();
    game->wait(1.5s);  // the lead-in, before the show
    for (const char* name : {"btn_lobby", "btn_i", "btn_option", "btn_buy", "btn_spin"})
        EXPECT_FALSE(dynamic_cast<Button&>(game->node(name)).enabled()) << name;
    game->until("bigwinNum");
    game->wait(1s);
    for (const char* name : {"btn_lobby", "btn_i", "btn_option", "btn_buy"})
        EXPECT_FALSE(dynamic_cast<Button&>(game->node(name)).enabled()) << name;
    settle();
    expectAtRest();
}

// The free spins' pop-ups stand the shell game's figure at rest between their black backdrop and their
// window; the shell game's own bubbles show none of it.
TEST_F(Theme1004, TheFreeSpinPopupsStandTheFigureAtRestBehindTheirWindow) {
    const auto drawnAt = [](const std::vector<Node*>& shown, auto&& match) {
        return std::ranges::find_if(shown, match) - shown.begin();
    };
    const auto named = [](std::string_view name) {
        return [name](const Node* node) { return node->name() == name; };
    };
    game->force("free");
    spin();
    for (const char* button : {"1005_ui_btn_play", "1005_ui_btn_collect"}) {
        SCOPED_TRACE(button);
        game->until(button, 60s);
        const std::vector<const Armature*> figures = playing("1004_extract_anim");
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0]->movement(), "");
        EXPECT_EQ(figures[0]->position(), screenCenter());
        const std::vector<Node*> shown = drive::shownNodes();
        const auto figure = drawnAt(shown, [&](const Node* node) { return node == figures[0]; });
        const auto backdrop = [](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && sprite->image().name == "blackbg.png";
        };
        EXPECT_LT(drawnAt(shown, backdrop), figure);
        EXPECT_LT(figure, drawnAt(shown, named("pose")));
        EXPECT_LT(drawnAt(shown, named("pose")), drawnAt(shown, named("panel")));
        EXPECT_LT(drawnAt(shown, named("panel")), std::ssize(shown));
        game->tap(button);
    }
    settle();

    enterShells(R"({"totalWin":100,"winStage1s":[{"type":3,"bet":100}],"saStage1s":[],"winStage2s":[],
        "saStage2s":[]})");
    game->tap("pick_1");
    game->wait(0.2s);
    EXPECT_FALSE(playing("1004_extract_anim").empty());
    EXPECT_FALSE(drive::find("pose"));
    settle();
}

// Pink pearls of 500, 700 and 300 lead to the big shells, where a sapphire doubles the win.
TEST_F(Theme1004, ThreePinkPearlsOpenTheGiantShellsAndASapphireDoubles) {
    std::vector<std::string> rest(10, shell(1, 40));
    rest.push_back(shell(4, 90));
    enterShells(
        fmt::format(R"({{"totalWin":3000,"winStage1s":{},"saStage1s":{},"winStage2s":{},"saStage2s":{}}})",
                    shells({shell(2, 500), shell(2, 700), shell(1, 0), shell(2, 300), shell(1, 999)}),
                    shells(rest), shells({shell(4, 0)}), shells({shell(1, 1500), shell(4, 0)})));
    EXPECT_EQ(requests("bonusGame").at(0)["mapId"], 1004);

    std::vector<std::string> shown;
    for (const char* pick : {"pick_1", "pick_7", "pick_15", "pick_3"}) {
        game->tap(pick);
        shown.push_back(game->text("stage1WinBetLabel"));
    }
    EXPECT_THAT(shown, ElementsAre("500", "1200", "1200", "1500"));
    // Taps before the reveal take nothing.
    game->tap("pick_5");
    game->wait(2.9s);
    EXPECT_EQ(values().size(), 4u);
    game->wait(1s);
    EXPECT_THAT(values(), ElementsAre("500", "(40)", "300", "(40)", "(40)", "(40)", "700", "(40)", "(40)",
                                      "(40)", "(40)", "(40)", "(40)", "(90)", "0"));

    game->until("the big shells", [] { return !drive::find("pick_4"); });
    EXPECT_TRUE(values().empty());
    game->tap("pick_2");
    EXPECT_EQ(game->text("stage1WinBetLabel"), "3000");
    game->wait(1.5s);
    EXPECT_THAT(values(), ElementsAre("(1500)", ":2", "(:2)"));
    // The picked shell holds its award a little lower than those that the reveal opens.
    std::map<double, Vec2> awardPlaces;
    for (const Node* node : drive::shownNodes()) {
        const auto* shell = dynamic_cast<const Sprite*>(node->parent());
        if (shell && shell->image().name == "1004_extract_shell_open.png" &&
            dynamic_cast<const Sprite*>(node))
            awardPlaces[shell->position().x] = node->position();
    }
    std::vector<Vec2> places;
    for (const auto& [x, place] : awardPlaces) places.push_back(place);
    EXPECT_THAT(places, ElementsAre(Vec2{130, 90}, Vec2{130, 80}, Vec2{130, 90}));
    EXPECT_EQ(game->text("stage1WinBetLabel"), "3000");

    game->until("totalWin");
    const int betNum = requests("bonusGame").at(0)["param"]["betNum"].integer();
    EXPECT_EQ(game->text("totalWin"), "3:000");
    EXPECT_EQ(game->text("bet"), std::to_string(betNum));
    EXPECT_EQ(game->text("baseWin"), betNum == 3 ? "1:000" : std::to_string(3000 / betNum));
    settle();
    EXPECT_EQ(scene().counters().shownCoins(), 250'000);
}

// A black pearl ends the game at once; a list that runs out with neither ends it too, and so does a reveal
// with nothing to show.
TEST_F(Theme1004, ABlackPearlOrAListThatRunsOutEndsTheGame) {
    for (const auto& [picks, left] :
         {std::pair{shells({shell(1, 100), shell(3, 50)}), shells({shell(2, 200)})},
          std::pair{shells({shell(1, 100), shell(2, 50)}), shells({})}}) {
        enterShells(
            fmt::format(R"({{"totalWin":150,"winStage1s":{},"saStage1s":{},"winStage2s":[],"saStage2s":[]}})",
                        picks, left));
        game->tap("pick_1");
        game->tap("pick_2");
        EXPECT_EQ(game->text("stage1WinBetLabel"), "150");
        game->until("totalWin", 8s);
        EXPECT_EQ(game->text("totalWin"), "150");
        settle();
        EXPECT_TRUE(scene().idle());
    }
}

}  // namespace
}  // namespace glim::test
