// Rules of the big win, the feature pop-ups and the win's effects that each theme states for itself: when the
// buttons go off, where the title stands, how soon the free spins' end follows their big win, whether a bonus
// game sends the side panels away, where a pop-up lies, how a lone line shows, where the effects stand,
// what cuts them, what a line pad's tint takes and when the spin button comes back after the last auto spin's
// free spins.
#include <ranges>

#include "tests/support/PlayTest.h"
#include "tests/support/SpinReplies.h"

namespace glim::test {
namespace {

bool lobbyEnabled() {
    return dynamic_cast<Button&>(*drive::find("btn_lobby")).enabled();
}

struct Locks {
    int theme;
    bool inFanfare;  // else only once the title shows
};

void PrintTo(const Locks& row, std::ostream* out) {
    *out << row.theme;
}

struct BigWinLocks : PlayTest, testing::WithParamInterface<Locks> {};

TEST_P(BigWinLocks, TheButtonsGoOffWhenTheThemeSays) {
    const Locks& row = GetParam();
    startIn(row.theme);
    game->force("big");
    spin();
    game->until(
        "the show", [] { return bigWinShown() != nullptr; }, 30s);
    game->wait(1s);
    ASSERT_FALSE(drive::find("bigwinNum")) << "still in the fanfare";
    EXPECT_EQ(lobbyEnabled(), !row.inFanfare);
    game->until("bigwinNum", 5s);
    EXPECT_FALSE(lobbyEnabled());
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, BigWinLocks,
                         testing::Values(Locks{1008, true}, Locks{1009, true}, Locks{1017, true},
                                         Locks{1019, true}, Locks{1021, true}, Locks{1025, true},
                                         Locks{1024, false}, Locks{1022, false}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

// The title of the wheel family's shows stands 10 points off the screen's centre.
struct FairyTitle : PlayTest, testing::WithParamInterface<int> {};

TEST_P(FairyTitle, StandsOffTheCentre) {
    const int theme = GetParam();
    startIn(theme);
    game->force("big");
    spin();
    game->until("bigwinNum", 20s);
    const auto titles = playing(fmt::format("{}_bigwin_anim", theme));
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles.front()->position(), (screenCenter() + Vec2{0, 10}));
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, FairyTitle, testing::Values(1017, 1019, 1021, 1025),
                         [](const auto& info) { return std::to_string(info.param); });

// A touch cuts the show short, but these titles play on as they would have: no early disappear, no fade.
struct TitleAfterATouch : PlayTest, testing::WithParamInterface<int> {};

TEST_P(TitleAfterATouch, PlaysOn) {
    const int theme = GetParam();
    startIn(theme);
    game->force("big");
    spin();
    game->until("bigwinNum", 20s);
    game->wait(0.1s);
    game->tap(screenCenter());
    game->wait(0.7s);  // the score has begun its jump
    const auto titles = playing(fmt::format("{}_bigwin_anim", theme));
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_THAT(titles.front()->playing(), testing::Not(testing::HasSubstr("disap")));
    EXPECT_EQ(titles.front()->opacity(), 255);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, TitleAfterATouch, testing::Values(1007, 1009, 1015),
                         [](const auto& info) { return std::to_string(info.param); });

// A lone win line fades in afresh at each turn; in some themes it also blinks, out of sight for half a
// second.
struct LoneLine {
    int theme;
    bool blinks;
};

void PrintTo(const LoneLine& row, std::ostream* out) {
    *out << row.theme;
}

struct LoneWinLine : PlayTest, testing::WithParamInterface<LoneLine> {};

TEST_P(LoneWinLine, FadesInAndBlinksOnlyWhereTheThemeSays) {
    const LoneLine& row = GetParam();
    startIn(row.theme);
    const std::string column = fmt::format(R"(["{0}01","{0}02","{0}03","{0}04"])", row.theme);
    const std::string board = fmt::format("[{0},{0},{0},{0},{0}]", column);
    answer(
        "spin",
        {SpinReply{
            .board = board,
            .result = R"({"winTotal":100,"spinWins":[{"winLineWay":"1_2,2_2,3_2,4_2,5_2","winLineNum":3}]})"}
             .text()});
    spinToResult();
    const Seconds from = scheduler().now();
    bool faded = false, hidden = false;
    while (scheduler().now() - from < 6s) {
        hidden = hidden || linesDrawn() == 0;
        if (const auto* line = drive::find<Polyline>()) faded = faded || line->opacity() < 128;
        game->wait(0.05s);
    }
    EXPECT_TRUE(faded);
    EXPECT_EQ(hidden, row.blinks);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, LoneWinLine,
                         testing::Values(LoneLine{1004, false}, LoneLine{1009, false}, LoneLine{1014, false},
                                         LoneLine{1002, true}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

// A board of one symbol that wins on the second row, of a kind across every column.
std::string oneSymbolBoard(int columns, std::string_view id) {
    std::vector<std::string> column(columns, fmt::format(R"(["{0}","{0}","{0}","{0}"])", id));
    return fmt::format("[{}]", fmt::join(column, ","));
}

std::string secondRowWins(int columns) {
    std::vector<std::string> cells;
    for (int col = 1; col <= columns; ++col) cells.push_back(fmt::format("{}_2", col));
    return fmt::format(R"({{"winTotal":100,"spinWins":[{{"winLineWay":"{}","winLineNum":{}}}]}})",
                       fmt::join(cells, ","), columns);
}

struct WinEffects : PlayTest {
    // Until the first turn of the second row's line has shown its effects, `frameName` among them.
    void winOn(int theme, std::string board, int columns) {
        startIn(theme);
        answer("spin", {SpinReply{.board = std::move(board), .result = secondRowWins(columns)}.text()});
        spinToResult();
        game->wait(2s);
        game->until(
            "the effects", [this] { return !playing(frameName).empty(); }, 10s);
    }
    void winWith(int theme, int columns, std::string_view id) {
        winOn(theme, oneSymbolBoard(columns, id), columns);
    }

    std::string frameName;  // an effect that shows with the line's turn
};

// The light frames of 1002, 1014 and 1018 are cut at the window's edge; 1014's scatter reaches past it.
struct CutFrames : WinEffects, testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(CutFrames, AtTheWindowsEdge) {
    const auto [theme, frame] = GetParam();
    frameName = frame;
    winWith(theme, 5, fmt::format("{}01", theme));
    for (const Armature* shown : playing(frameName))
        EXPECT_TRUE(dynamic_cast<const RectClip*>(shown->parent())) << "cut at the window";
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, CutFrames,
                         testing::Values(std::pair{1002, "1002_single_effect"},
                                         std::pair{1014, "1014_public_anim"},
                                         std::pair{1018, "1018_public_anim"}),
                         [](const auto& info) { return std::to_string(info.param.first); });

TEST_F(WinEffects, TheScattersOf1014ReachPastTheWindow) {
    frameName = "1014_191401_anim";
    winWith(1014, 5, "191401");
    ASSERT_FALSE(playing("1014_191401_anim").empty());
    for (const Armature* shown : playing("1014_191401_anim")) {
        EXPECT_TRUE(dynamic_cast<const SlotMachineLayer*>(shown->parent()));
        EXPECT_EQ(shown->depth(), SlotZorder::effectDepth);
    }
    settle();
}

// 1002's effects stand off the first two columns' centres, 2 and 5 points to the right.
TEST_F(WinEffects, The1002ColumnsAnchorsStandOffTheirCentres) {
    frameName = "1002_single_effect";
    winWith(1002, 5, "100201");
    const auto frames = playing("1002_single_effect");
    ASSERT_EQ(frames.size(), 5u);
    std::vector<double> offsets;
    for (int col = 1; col <= 5; ++col) {
        const double x = reels().grid().center({col, 2}).x;
        const auto at = std::ranges::find_if(
            frames, [&](const Armature* frame) { return std::abs(frame->screenBox().center().x - x) < 20; });
        ASSERT_NE(at, frames.end()) << col;
        offsets.push_back((*at)->position().x - x);
    }
    EXPECT_THAT(offsets, testing::ElementsAre(2, 5, 0, 0, 0));
    for (const Armature* frame : frames) EXPECT_EQ(frame->parent()->depth(), SlotZorder::resultLineDepth - 1);
    settle();
}

// The bonus symbols that win 1002's free spins dance on their columns' centres, whatever the anchors.
TEST_F(WinEffects, The1002CelebrationStandsOnTheColumnsCentres) {
    startIn(1002);
    game->force("free");
    spin();
    game->until(
        "the dance", [] { return !playing("1002_160201_anim").empty(); }, 30s);
    for (const Armature* dance : playing("1002_160201_anim")) {
        const double x = dance->parent()->toScreen()(dance->position()).x;
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(1, 6), [&](int col) {
            return std::abs(x - reels().grid().center({col, 1}).x) < 1e-6;
        })) << x;
    }
    settle();
}

// 1017's symbols show their effect for a second, and then their own picture again with only the light frame.
TEST_F(WinEffects, The1017EffectGoesAsItsSymbolComesBack) {
    frameName = "1017_single_effect";
    winWith(1017, 6, "101705");
    ASSERT_FALSE(playing("101705_anim").empty());
    game->wait(1.2s);
    EXPECT_THAT(playing("101705_anim"), testing::IsEmpty());
    EXPECT_FALSE(playing("1017_single_effect").empty());
    settle();
}

// 1018's frame on a winning bonus symbol, two cells tall, stands on the cell that the line counts.
TEST_F(WinEffects, The1018BonusFrameStandsOnItsCell) {
    frameName = "1018_public_anim";
    const std::string plain = R"(["101801","101801","101801","101801"])";
    winOn(1018, fmt::format(R"([{0},["101802","161801_2","161801_1","101802"],{0},{0},{0}])", plain), 5);
    const Vec2 cell = reels().grid().center({2, 2});
    const auto frames = playing(frameName);
    EXPECT_TRUE(
        std::ranges::any_of(frames, [&](const Armature* frame) { return frame->position() == cell; }));
    settle();
}

// 1011's card frames lie under the temple's frame, which overlaps the window's edge.
TEST_F(WinEffects, The1011CardFramesLieUnderTheTemple) {
    frameName = "1011_card_anim";
    winWith(1011, 5, "101106");
    const auto temple = playing("1011_bg");
    ASSERT_EQ(temple.size(), 1u);
    int frames = 0;
    for (const Armature* card : playing("1011_card_anim")) {
        if (card->playing() != "1011_101106_anim_frame") continue;
        ++frames;
        EXPECT_EQ(card->parent(), temple.front()->parent());
        EXPECT_LT(card->depth(), temple.front()->depth());
    }
    EXPECT_GT(frames, 0);
    settle();
}

struct EndAfterBigWin {
    int theme;
    Seconds pause;
};

void PrintTo(const EndAfterBigWin& row, std::ostream* out) {
    *out << row.theme;
}

struct FreeSpinEndAfterBigWin : PlayTest, testing::WithParamInterface<EndAfterBigWin> {};

TEST_P(FreeSpinEndAfterBigWin, FollowsTheTheme) {
    const EndAfterBigWin& row = GetParam();
    startIn(row.theme);
    game->force("free-big");
    spin();
    game->until(
        "the last free spin's big win",
        [&] { return drive::find("bigwinNum") || (drive::tapWhatIsAsked(*game), false); }, 300s);
    game->untilGone("BigWinLayer", 30s);
    if (row.pause > 0s) {
        game->wait(row.pause - 0.1s);
        EXPECT_FALSE(drive::find("FeaturePopup"));
    }
    game->wait(0.2s);
    EXPECT_TRUE(drive::find("FeaturePopup"));
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, FreeSpinEndAfterBigWin,
                         testing::Values(EndAfterBigWin{1005, 0s}, EndAfterBigWin{1018, 1.5s}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

struct LastAutoSpin {
    int theme;
    const char* scenario;
    // The stop button's panel stays, reading 0 with its button off, until the end pop-up goes; else the
    // spin button is back as the last free spin is counted.
    bool restsAtZero;
    const char* collect = "collect_btn";  // the end pop-up's
};

void PrintTo(const LastAutoSpin& row, std::ostream* out) {
    *out << caseName(row.theme, row.scenario);
}

struct LastAutoSpinsFreeSpins : PlayTest, testing::WithParamInterface<LastAutoSpin> {};

// The last auto spin of a run wins free spins, which use it up as they end.
TEST_P(LastAutoSpinsFreeSpins, BringTheSpinButtonBackWhenTheThemeSays) {
    const LastAutoSpin& row = GetParam();
    startIn(row.theme);
    Hud& hud = scene().hud();
    const auto shown = [&hud](const char* name) { return hud.node(name).visible(); };
    const auto paid = [this] {
        return std::ranges::count_if(requests("spin"),
                                     [](const Json& request) { return request["act"] == 2; });
    };
    game->force(row.scenario);
    startAutoSpins(10);
    hud.setAutoSpins(1);
    bool spinButtonBack = false;
    game->until(
        "the end pop-up",
        [&] {
            spinButtonBack |= shown("spin_layer");
            if (drive::find(row.collect)) return true;
            drive::tapWhatIsAsked(*game);  // the start pop-up's
            return false;
        },
        300s);
    EXPECT_EQ(spinButtonBack, !row.restsAtZero) << "before the end pop-up";
    EXPECT_EQ(shown("spin_layer"), !row.restsAtZero) << "under the end pop-up";
    EXPECT_EQ(shown("stopspin_layer"), row.restsAtZero);
    if (row.restsAtZero) {
        EXPECT_EQ(hud.label("autoleft_label1").text(), "0");
        EXPECT_FALSE(hud.button("btn_stop").enabled());
    }
    game->wait(0.5s);
    game->tap(row.collect);
    settle();
    EXPECT_TRUE(shown("spin_layer"));
    EXPECT_FALSE(shown("stopspin_layer"));
    EXPECT_FALSE(hud.autoSpinning());
    EXPECT_EQ(paid(), 1);
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(Themes, LastAutoSpinsFreeSpins,
                         testing::Values(LastAutoSpin{1006, "free", true}, LastAutoSpin{1013, "free", true},
                                         LastAutoSpin{1018, "free", true},
                                         LastAutoSpin{1006, "free-big", false},
                                         LastAutoSpin{1013, "free-big", false},
                                         LastAutoSpin{1018, "free-big", false},
                                         LastAutoSpin{1009, "free", true, "1009_ui_btn_collect"},
                                         LastAutoSpin{1009, "free-big", false, "1009_ui_btn_collect"},
                                         LastAutoSpin{1002, "free", false, "1002_ui_btn_close"}),
                         [](const auto& info) { return caseName(info.param.theme, info.param.scenario); });

struct Panels {
    int theme;
    bool hidden;
};

void PrintTo(const Panels& row, std::ostream* out) {
    *out << row.theme;
}

struct BonusSidePanels : PlayTest, testing::WithParamInterface<Panels> {};

TEST_P(BonusSidePanels, LeaveOnlyWhereTheThemeSendsThem) {
    const Panels& row = GetParam();
    startIn(row.theme);
    store().set(JackpotDefaultBetKey, 1);
    enterScene("MainScene");  // again, with the jackpot's title
    game->until("the enter reply", [] { return scene().idle(); });
    ASSERT_TRUE(drive::find("JackpotTitle"));
    game->force("bonus");
    spin();
    bool hidden = false;
    game->until(
        "the bonus's end",
        [&] {
            hidden = hidden || !drive::find("JackpotTitle");
            drive::tapWhatIsAsked(*game);
            return hidden || (requests("bonusGame").size() == 1 && drive::atRest());
        },
        300s);
    EXPECT_EQ(hidden, row.hidden);
    settle();
    EXPECT_TRUE(drive::find("JackpotTitle"));
}

INSTANTIATE_TEST_SUITE_P(Themes, BonusSidePanels,
                         testing::Values(Panels{1004, false}, Panels{1024, false}, Panels{1025, false},
                                         Panels{1009, true}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

struct PanelAgain {
    int theme;
    bool comesInAgain;
};

void PrintTo(const PanelAgain& row, std::ostream* out) {
    *out << row.theme;
}

// The fairy family's free-spin panel comes in as the free spins are won; 1017's plays its entry once more as
// the start pop-up is pressed, and shows the full count again.
struct FreeSpinPanelAtThePress : PlayTest, testing::WithParamInterface<PanelAgain> {};

TEST_P(FreeSpinPanelAtThePress, ComesInAgainOnlyWhereTheThemeSays) {
    const PanelAgain& row = GetParam();
    startIn(row.theme);
    game->force("free");
    spin();
    game->until(
        "the start pop-up", [] { return drive::find("FeaturePopup"); }, 60s);
    game->wait(0.5s);
    const Node& panel = game->node("free_spin_layer");
    const double standing = panel.screenBox().origin.y;
    const std::string count = game->text("spin_left_label");
    const auto slash = count.find('/');
    ASSERT_NE(slash, std::string::npos);
    EXPECT_EQ(count.substr(0, slash), count.substr(slash + 1));
    drive::tapWhatIsAsked(*game);
    game->wait(0.1s);
    EXPECT_EQ(panel.screenBox().origin.y < standing - 20, row.comesInAgain) << panel.screenBox().origin.y;
    EXPECT_EQ(game->text("spin_left_label"), count);
    game->wait(0.3s);
    EXPECT_NEAR(panel.screenBox().origin.y, standing, 0.5);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, FreeSpinPanelAtThePress,
                         testing::Values(PanelAgain{1017, true}, PanelAgain{1019, false},
                                         PanelAgain{1021, false}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

struct PopupPlace {
    int theme;
    bool onMachine;  // under the controls, else over them
};

void PrintTo(const PopupPlace& row, std::ostream* out) {
    *out << row.theme;
}

struct FreeSpinPopups : PlayTest, testing::WithParamInterface<PopupPlace> {};

TEST_P(FreeSpinPopups, StandWhereTheThemePutsThem) {
    const PopupPlace& row = GetParam();
    startIn(row.theme);
    game->force("free");
    spin();
    for (const char* which : {"start", "end"}) {
        SCOPED_TRACE(which);
        game->until(
            "the pop-up", [] { return drive::find("FeaturePopup"); }, 120s);
        const Node& popup = *drive::find("FeaturePopup");
        EXPECT_EQ(dynamic_cast<const SlotMachineLayer*>(popup.parent()) != nullptr, row.onMachine);
        while (drive::find("FeaturePopup")) {
            game->wait(0.5s);
            drive::tapWhatIsAsked(*game);
        }
    }
    settle();
}

INSTANTIATE_TEST_SUITE_P(Themes, FreeSpinPopups,
                         testing::Values(PopupPlace{1005, true}, PopupPlace{1014, true},
                                         PopupPlace{1022, true}, PopupPlace{1015, false}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

struct PadTint {
    int theme;
    Color plate;
    Color number;
};

void PrintTo(const PadTint& row, std::ostream* out) {
    *out << row.theme;
}

struct LinePadTints : PlayTest, testing::WithParamInterface<PadTint> {};

TEST_P(LinePadTints, TakeThePlateOrBoth) {
    const PadTint& row = GetParam();
    startIn(row.theme);
    int pads = 0;
    for (const Node* node : drive::shownNodes()) {
        if (node->name() == "line_pad") {
            ++pads;
            EXPECT_EQ(node->tint(), row.plate);
        } else if (node->name() == "linenum_label") {
            EXPECT_EQ(dynamic_cast<const TtfLabel&>(*node).style().color, row.number);
        }
    }
    EXPECT_EQ(pads, 2);
}

INSTANTIATE_TEST_SUITE_P(Themes, LinePadTints,
                         testing::Values(PadTint{1024, Color::rgb(125, 125, 125), Color::rgb(255, 255, 255)},
                                         PadTint{1013, Color::rgb(235, 200, 20), Color::rgb(235, 200, 20)}),
                         [](const auto& info) { return std::to_string(info.param.theme); });

// 1005's free spins' start pop-up shades the screen's edges, over the controls, until it is pressed.
struct Theme1005Shadows : PlayTest {};

TEST_F(Theme1005Shadows, LieOverTheControlsUntilThePress) {
    startIn(1005);
    const auto shadows = [] { return picturesShown("1005_ui_shadow_"); };
    game->force("free");
    spin();
    game->until("1005_ui_btn_play", 60s);
    ASSERT_EQ(shadows().size(), 2u);
    for (const Node* shadow : shadows()) {
        EXPECT_EQ(shadow->parent(), &scene());
        EXPECT_EQ(shadow->depth(), 20);
    }
    game->wait(0.5s);
    game->tap("1005_ui_btn_play");
    EXPECT_THAT(shadows(), testing::IsEmpty());
    settle();
}

}  // namespace
}  // namespace glim::test
