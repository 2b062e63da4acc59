/*
 * Runs the whole game and checks what a player sees and can do in the lobby: its pages and covers,
 * padlocks, the time bonus, videos, missed bonuses and account binding. A test puts its options
 * and files in place first, because arrive() starts the game with them and then goes on to the
 * lobby. From there taps, drags and waits carry the game forward, and the drive helpers read back
 * what is on the screen. Where exact numbers matter, answer() queues a literal reply before the
 * step that asks for it. Some tests start the game twice, to see what a second run makes of
 * changed options or stored data.
 */
#include "app/layer/jackpot/PoolDisplay.h"
#include "app/layer/lobby/ThemeSlot.h"
#include "app/scenes/lobby/LevelScene.h"
#include "platform/storage/Files.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Enter.h"

namespace glim::test {
namespace {

struct Lobby : PlayTest {
    void arrive() {
        start();
        drive::goToLobby(*game);
    }

    // The cast is to a reference, so a call while another scene is on the stage throws
    // std::bad_cast and fails the test at that point.
    static LevelScene& lobby() { return dynamic_cast<LevelScene&>(stage().scene()); }
    // What a slot shows as its cover: the name of its picture, or "animation".
    static std::string coverOf(const ThemeSlot& slot) {
        // The first child that qualifies decides, so an animation counts only if no picture of its
        // own stands before it.
        for (const auto& child : slot.coverArea().children()) {
            if (dynamic_cast<const Armature*>(child.get())) return "animation";
            const auto* picture = dynamic_cast<const Sprite*>(child.get());
            // border_cover_color.png is passed over, or it could be taken for the cover itself.
            if (picture && picture->image().name != "border_cover_color.png") return picture->image().name;
        }
        return "";
    }
    static int page() { return drive::find<Carousel>()->curpage(); }

    // Negative points drag to the left. The wait lets the carousel come to rest, since the tests
    // read page() straight afterwards.
    void dragBy(double points) {
        game->drag({568, 330}, {568 + points, 330});
        game->wait(0.7s);
    }

    // The words on the leaf that stands under a wheel's pointer.
    static std::string topLeaf(Layout& wheel) {
        // Of the labels label1 to label8 the one highest on the screen wins, as y grows upwards
        // here. Screen boxes are compared because the labels turn with the wheel, which leaves
        // their own positions unchanged.
        const Label* top = &wheel.label("label1");
        for (int leaf = 2; leaf <= 8; ++leaf) {
            const Label& other = wheel.label(fmt::format("label{}", leaf));
            if (other.screenBox().center().y > top->screenBox().center().y) top = &other;
        }
        std::string text = top->text();
        // A leaf's text may be broken over lines, while the tests compare it with a plain number.
        std::erase(text, '\n');
        return text;
    }
};

// The ring has five pages. From page 1, two steps back end on page 4, and from there two steps
// forward end on page 1 again.
TEST_F(Lobby, ThePagesAreARingAndTheLobbyReopensOnThePageThatWasLeft) {
    arrive();
    dragBy(-150);
    EXPECT_EQ(page(), 1);
    dragBy(250);
    EXPECT_EQ(page(), 4);
    game->tap("next_btn");
    // Both taps have to count, so the second must not be lost to the movement that the first
    // began.
    game->tap("next_btn");  // while it moves
    game->wait(0.7s);
    EXPECT_EQ(page(), 1);
    dragBy(-600);
    EXPECT_EQ(page(), 2);

    // A visit to a theme replaces the lobby's scene, so the page must be remembered outside it to
    // be 2 again on the return.
    lobby().enterNewGame(1003);
    game->until("MainScene");
    drive::goToLobby(*game);
    EXPECT_EQ(page(), 2);
    game->tap("logo_mini");
    EXPECT_EQ(page(), 1);
}

// Every theme has its machine: opened, no cover on any page says that one is yet to come.
TEST_F(Lobby, ALockedThemeRefusesTheTapAndNoCoverIsComingSoon) {
    // Set before arrive(), which starts the game; the second half does the same with the opposite
    // value.
    options.unlockAll = false;
    arrive();
    game->tap("theme_1001");
    EXPECT_FALSE(lobby().downloading);
    EXPECT_TRUE(drive::atRest());

    options.unlockAll = true;
    arrive();
    // Five turns bring up the five pages of the ring, and the labels are read before the tap so
    // that the page shown first is checked too.
    for (int turn = 0; turn < 5; ++turn) {
        for (const Json& label : seen("level_label")) EXPECT_NE(label["text"].text(), "COMING SOON") << turn;
        game->tap("next_btn");
        game->wait(0.7s);
    }
    EXPECT_EQ(drive::registeredThemes().size(), 26u);
}

// Themes without cover art of their own show the hall's cover, downloaded or not; the others show a picture
// of their own until their files are on the device, and then their cover's animation.
TEST_F(Lobby, OnlyThemesWithCoverArtShowCoversOfTheirOwn) {
    // An empty flist file is enough to make a theme count as downloaded. 1010 and 1024 get one as
    // well, to show that having the files does not give them a cover of their own.
    for (const int theme : {1001, 1010, 1024})
        writeFile(folder.path() / fmt::format("res/flist{}", theme), "");
    arrive();
    std::map<int, std::string> covers;
    for (int turn = 0; turn < 5; ++turn) {
        for (const Node* node : drive::shownNodes()) {
            const auto* slot = dynamic_cast<const ThemeSlot*>(node);
            // Theme id 0 marks an empty slot, whose cover says nothing about a theme.
            if (slot && slot->themeId() != 0) covers[slot->themeId()] = coverOf(*slot);
        }
        game->tap("next_btn");
        game->wait(0.7s);
    }
    // 1001 has its flist from above and so shows the animation, while 1009 has none and shows its
    // picture. 1010 and 1025 differ in the same way, yet both show the hall's cover.
    const std::map<int, std::string> expected = {
        {1001, "animation"},         {1003, "animation"},         {1009, "jpcover_1009.jpg"},
        {1010, "default_theme.png"}, {1011, "jpcover_1011.jpg"},  {1023, "jpcover_1023.jpg"},
        {1024, "default_theme.png"}, {1025, "default_theme.png"}, {1026, "default_theme.png"},
    };
    // A theme that was on no page yields an empty string here, which matches no expected cover, so
    // its absence fails too.
    for (const auto& [theme, cover] : expected) EXPECT_EQ(covers[theme], cover) << theme;
}

// Two themes that both show the hall's cover would read as one theme twice on a page, so every page file
// gives each page at most one of them. An empty slot shows that cover too, but holds no theme.
TEST_F(Lobby, NoPageOfAnyPageFileHoldsTwoThemesWithTheHallsCover) {
    arrive();
    const Json levelNames = gameData().getlevelNameInfo();
    for (const LevelConfigType file : {LevelConfigType::normal, LevelConfigType::feature,
                                       LevelConfigType::gambler, LevelConfigType::clean}) {
        const Json pages = gameData().getLevelConfig(file);
        // Guards the loops below, which would pass without checking anything if the file had no
        // pages.
        ASSERT_GT(pages.size(), 1u);
        for (size_t page = 0; page < pages.size(); ++page) {
            // The slots are built under a node that is on no stage, just to ask for their covers,
            // and go away with it after each page.
            Node scratch;
            std::vector<int> hallCovers;
            for (int slot = 1; slot <= 8; ++slot) {
                const std::string text = pages[page][fmt::format("pos{}", slot)].text("");
                // Texts longer than four characters are not theme numbers and count as 0, as does
                // a missing entry: "1003" gives 1003, and "" gives 0.
                const int theme = text.size() <= 4 ? std::atoi(text.c_str()) : 0;
                if (theme != 0 &&
                    coverOf(scratch.addChild<ThemeSlot>(0, theme, levelNames)) == "default_theme.png")
                    hallCovers.push_back(theme);
            }
            EXPECT_LE(hallCovers.size(), 1u)
                << "page file " << static_cast<int>(file) << ", page " << page + 1 << ": "
                << fmt::format("{}", fmt::join(hallCovers, " "));
        }
    }
}

TEST_F(Lobby, ALockedCoversPadlockShakesOnceAtEachTap) {
    options.unlockAll = false;
    arrive();
    // Reads afresh at each call which movement the padlocks on the screen play; an empty name
    // means that a padlock is still.
    const auto movements = [&] {
        std::vector<std::string> playing;
        for (const Json& padlock : seen("Cover_Locker")) playing.push_back(padlock["movement"].text());
        return playing;
    };
    const auto locks = movements().size();
    // Each() holds for an empty list, and "exactly one shakes" tells nothing with a single
    // padlock, so there must be at least two.
    ASSERT_GT(locks, 1u);
    EXPECT_THAT(movements(), testing::Each(""));
    // The second tap shows that a shake which has ended can start again.
    for (int tap = 1; tap <= 2; ++tap) {
        game->tap("theme_1001");
        EXPECT_THAT(movements(), testing::Contains("loop").Times(1)) << "tap " << tap;
        game->wait(1s);
        EXPECT_THAT(movements(), testing::Each("")) << "tap " << tap;
    }
}

// A jackpot badge lies above its cover's padlock, so the two must not share a spot.
TEST_F(Lobby, APadlockAndAJackpotBadgeOnOneCoverAreBothInSight) {
    options.unlockAll = false;
    arrive();
    std::vector<Rect> lockParts, badgeParts;
    for (int turn = 0; turn < 3; ++turn) {
        for (const Node* node : drive::shownNodes()) {
            if (node->name() == "padlock" || node->name() == "level_plate")
                lockParts.push_back(node->screenBox());
            // A badge is made of nested nodes, so a sprite belongs to it if a JackpotCover stands
            // anywhere among its ancestors.
            for (const Node* up = node->parent(); up; up = up->parent()) {
                if (dynamic_cast<const Sprite*>(node) && dynamic_cast<const JackpotCover*>(up))
                    badgeParts.push_back(node->screenBox());
            }
        }
        game->tap("next_btn");
        game->wait(0.7s);
    }
    // With either list empty the loops below would compare nothing and pass.
    ASSERT_FALSE(lockParts.empty() || badgeParts.empty());
    // The lists mix the parts of three pages, so a padlock is also held against badges of other
    // pages. That is stricter than the screen needs, but it keeps the two spots apart wherever
    // they meet.
    for (const Rect& lock : lockParts) {
        for (const Rect& badge : badgeParts) EXPECT_TRUE(lock.intersection(badge).empty());
    }
}

// The padlock and the feature tag stand in the cover's area, which starts 5 points in from the frame's lower
// left and is clipped to the frame's opening, so that the frame's border runs unbroken over them.
TEST_F(Lobby, APadlockAndAFeatureTagLieInTheCoverAreaUnderTheFrame) {
    options.unlockAll = false;
    arrive();
    std::map<std::string, int> seenParts;
    for (int turn = 0; turn < 5; ++turn) {
        for (const Node* node : drive::shownNodes()) {
            const auto* tag = dynamic_cast<const Sprite*>(node);
            const bool isTag = tag && tag->image().name == "tag_feature.png";
            if (!isTag && !dynamic_cast<const Cover_Locker*>(node)) continue;
            const std::string part = isTag ? "tag" : "padlock";
            const ThemeSlot* slot = nullptr;
            // Climbs to the nearest slot, which gives the frame of reference for the positions
            // below.
            for (const Node* up = node->parent(); up && !slot; up = up->parent())
                slot = dynamic_cast<const ThemeSlot*>(up);
            ASSERT_TRUE(slot) << part;
            ++seenParts[part];
            // The position is relative to the parent, so it goes to the screen and back into the
            // slot. The result is the same for any slot on the page and can be compared with one
            // fixed place.
            const Vec2 at = slot->toLocal(node->parent()->toScreen()(node->position()));
            const Vec2 place = isTag ? Vec2{125, 33} : Vec2{125, 97};
            EXPECT_EQ(at, place) << part << " of " << slot->themeId();
            ASSERT_TRUE(node->parent()->clips()) << part;
            const Rect area = node->parent()->screenBox();
            constexpr Rect opening{{5, 5}, {224, 202}};
            EXPECT_EQ(slot->toLocal(area.origin), opening.origin) << part;
            // The size is compared in screen points without conversion, which fits only while a
            // slot is drawn at its natural size.
            EXPECT_EQ(area.size, opening.size) << part;
        }
        game->tap("next_btn");
        game->wait(0.7s);
    }
    // Without these two a lobby that showed neither part would pass.
    EXPECT_GT(seenParts["tag"], 0);
    EXPECT_GT(seenParts["padlock"], 0);
}

TEST_F(Lobby, EachTimeBonusWheelRestsOnWhatTheReplyNames) {
    arrive();
    // The first entry spells out std::array so that the braces after it can be taken as the same
    // type.
    for (const auto& [first, second, times] :
         {std::array{625, 1500, 2}, {575, 500, 7}, {550, 600, 4}, {475, 525, 3}, {625, 625, 5}}) {
        // The bonus is forced and its reply queued before the button appears, so that the tap
        // finds both ready.
        game->force("time-bonus");
        enterScene("LevelScene");
        answer("hall_freebonus",
               {fmt::format(R"({{"msgid":"hall_freebonus","statusCode":0,"act":2,"param":{{"coin":123456,
            "result":{{"winBet1":{},"winBet2":{},"winMul":{},"winTotalBet":9000,"goonNum":2,"goonAwards":[1,2,3,4,5,6,7]}}}}}})",
                            first, second, times)});
        game->until("freebonus_btn");
        game->tap("freebonus_btn");
        game->until("the count-up",
                    [&] { return drive::find("coin_label") && game->text("coin_label") == "9,000"; });

        std::vector<std::string> shown;
        for (Node* node : drive::shownNodes()) {
            // The class name is what justifies the static_cast to Layout.
            if (drive::className(*node) == "FB_Solo_Wheel")
                shown.push_back(topLeaf(static_cast<Layout&>(*node)));
        }
        EXPECT_THAT(shown, testing::ElementsAre(std::to_string(first), std::to_string(second),
                                                std::to_string(times)));
        // The total comes from the three wheels and not from the reply's winTotalBet of 9000: in
        // the first round (625 + 1500) * 2 = 4250.
        EXPECT_EQ(game->text("total_1_label"), std::to_string((first + second) * times));

        game->tap("collect_btn");
        game->wait(3.5s);
        // The lobby takes over the reply's coin as the balance and does not add the win to its
        // own.
        EXPECT_EQ(game->text("totalcoin_label"), "123,456");
        EXPECT_EQ(game->text("time_label"), "01:59:58");
    }
}

// The wheels and the count-ups step per frame: at any frame length they land on the same angles and sums.
TEST_F(Lobby, TheTimeBonusWheelsRestOnTheirLeavesAtAnyFrameLength) {
    for (const Seconds frame : {1.0s / 60, 1.0s / 24}) {
        SCOPED_TRACE(frame.count());
        const TempDir player;  // a new one, whom the login's offers do not keep from the bonus
        options.dataDir = player.path();
        options.frame = frame;
        arrive();
        game->force("time-bonus");
        enterScene("LevelScene");
        // 1500 is the second leaf of the first wheel; 700 is on no leaf, so the first; 4 is the fourth leaf.
        answer("hall_freebonus", {R"({"msgid":"hall_freebonus","statusCode":0,"act":2,"param":{"coin":123456,
            "result":{"winBet1":1500,"winBet2":700,"winMul":4,"winTotalBet":9000,"goonNum":2,"goonAwards":[1,2,3,4,5,6,7]}}})"});
        game->until("freebonus_btn");
        game->tap("freebonus_btn");
        game->until("the count-up",
                    [&] { return drive::find("coin_label") && game->text("coin_label") == "9,000"; });

        std::vector<double> angles;  // of the disks, and not of the window's node that holds the wheels
        for (const Json& disk : seen("wheel_layer")) {
            if (disk["class"].text() == "Sprite") angles.push_back(disk["rotation"].number());
        }
        // Leaf n rests at 360 - (n - 1) * 45 degrees, so the second leaf gives 315 and the fourth
        // 225. The match is exact, so an error that added up over the frames would show.
        EXPECT_THAT(angles, testing::ElementsAre(360 - 45, 0, 360 - 3 * 45));
        game->tap("collect_btn");
        game->wait(3.5s);
        EXPECT_EQ(game->text("totalcoin_label"), "123,456");
        // The game works in the folder of `player`, which leaves scope at the end of this round,
        // so it has to be gone first.
        game.reset();
    }
}

TEST_F(Lobby, CollectingATimeBonusThatNeverCameOnlyClosesItsWindow) {
    arrive();
    // The empty text stands in the queue as the reply, so the window opens without any result to
    // show.
    answer("hall_freebonus", {""});
    game->until("freebonus_btn");
    game->tap("freebonus_btn");
    game->wait(3s);
    game->tap("collect_btn");
    EXPECT_TRUE(drive::atRest());
    EXPECT_TRUE(drive::find("freebonus_btn"));
}

TEST_F(Lobby, AVideoPaysOnceAndItsCooldownOutlastsTheLobby) {
    arrive();
    // The balance is taken from the server, so the test sees the payment itself and not just a
    // label that moved.
    const Coins before = game->server().coins();
    game->tap("inbox_btn");
    game->until("CoinPileLayer");
    settle();
    EXPECT_GT(game->server().coins(), before);
    EXPECT_EQ(lobby().shownCoins(), game->server().coins());

    game->wait(100s);
    enterScene("LevelScene");
    drive::goToLobby(*game);
    // Only the start of the text is matched, because the show and the two changes of scene take
    // time of their own.
    EXPECT_THAT(game->text("ad_time_label"), testing::StartsWith("01:1"));
    game->tap("inbox_btn");
    game->wait(2s);
    EXPECT_TRUE(drive::atRest());
}

TEST_F(Lobby, WithNoVideoToShowTheButtonGoesForTwentySeconds) {
    arrive();
    game->native().outcome = PracticeNative::Outcome::fail;
    game->tap("inbox_btn");
    game->until("Common_Tip");
    EXPECT_EQ(game->text("caption_label"), "Too Fast!");
    // The button is still away after 18 s and has to be back within 3 s more, which brackets the
    // twenty seconds.
    game->wait(18s);
    EXPECT_FALSE(drive::find("ad_btn"));
    game->until("ad_btn", 3s);
}

TEST_F(Lobby, APlayerFromTheLoginIsOfferedTheStarterPackAndThenToldOfAMissedBonus) {
    arrive();
    // Recorded after the first run has set up the player and before the second start(), whose
    // login has to find it.
    gameData().recordMissedBonus(1003, 1'000);
    start();
    game->until("NewerGiftLayer");
    // The second window must wait for the first to be closed, so a second passes to show that it
    // does not come by itself.
    game->wait(1s);
    EXPECT_FALSE(drive::find("MissedBonusLayer"));
    game->tap("close_btn");
    game->until("MissedBonusLayer", 1s);
    EXPECT_EQ(game->text("win_label"), "$1,000");
    settle();
    // Telling the player clears the record, so the next login does not repeat it.
    EXPECT_FALSE(gameData().hasMissedBonus());
}

TEST_F(Lobby, ABindingMadeInTheSettingsBringsTheFriendsButton) {
    arrive();
    game->tap("option_btn");
    game->wait(0.5s);
    game->tap("facebook_btn");
    game->until("CoinPileLayer");
    settle();
    // The login button has to give way to the friends' list without the lobby being entered again.
    EXPECT_FALSE(drive::find("ButtonFacebook"));
    EXPECT_TRUE(drive::find("fb_friends_layer"));
}

TEST_F(Lobby, AFacebookAccountOfAnotherPlayerLogsInAsThatPlayer) {
    arrive();
    game->tap("facebook_btn");
    game->until("CoinPileLayer");
    // Copies are kept, since the run that holds this player's data ends below.
    const UserInfo owner = gameData().getUserInfo();
    const Coins coins = game->server().coins();

    // The game ends before its files are removed, so that it cannot write them back. Without the
    // two files the next run begins as a new player, while the rest of the folder, with the
    // account, stays.
    game.reset();
    for (const char* file : {"store.db", "deviceId"}) std::filesystem::remove(folder.path() / file);
    arrive();
    // If the second run had kept the first player, the comparisons at the end would pass without
    // any change of account.
    ASSERT_NE(gameData().getUserInfo().uid, owner.uid);
    game->tap("facebook_btn");
    game->until("LoginScene");
    drive::goToLobby(*game);
    EXPECT_EQ(gameData().getUserInfo().uid, owner.uid);
    EXPECT_EQ(lobby().shownCoins(), coins);
    EXPECT_FALSE(drive::find("ButtonFacebook"));
}

}  // namespace
}  // namespace glim::test
