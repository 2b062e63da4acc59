// A game of the King of Gamblers, from the lobby and back.
#include "app/publicdata/GameData.h"
#include "platform/core/Log.h"
#include "tests/game/contests/ContestTest.h"

namespace glim::test {
namespace {

// Plays whole games, from staking tickets in the lobby through ten spins to the result and the
// guesses that double the score. Scenarios have to be forced before the request they are to shape,
// so begin() forces the tickets before staking and a test forces its wins right after begin(). The
// spins then run without a touch until untilResult() returns, and the guesses follow from the
// result window.
struct GamblerGame : ContestTest {
    void stake(int themeId, int tickets) {
        game->force(fmt::format("gambler-{}", themeId));
        press("crown");
        press("challenge_btn");
        game->tap(fmt::format("ticket_btn{}", tickets));
        game->until("MainSceneGambler");
    }

    // The spins that are not forced afterwards lose.
    void begin(int tickets = 1) {
        startInLobby();
        game->force("gambler-tickets");
        stake(1002, tickets);
        game->until("ReadyGoLayer");
        game->force("quiet");
    }

    // The ten spins, and free spins on top of them, play out in this wait, hence the long limit.
    // The extra second lets the window come to rest before its labels are read.
    void untilResult() {
        game->until("GamblerEndLayer", 400s);
        game->wait(1s);
    }

    // The loading layer goes once the guess is answered, so the card can be checked directly
    // afterwards.
    void guess(std::string_view button) {
        game->tap(button);
        game->untilGone("LoadingLoopLayer");
    }

    // An `act` of 2 is one of the ten counted spins; 3 asks for a batch of free spins.
    int spins(int act) const {
        return static_cast<int>(std::ranges::count_if(
            requests("GamblerSpin"), [act](const Json& request) { return request["act"].integer() == act; }));
    }
};

struct GamblerTheme : GamblerGame, testing::WithParamInterface<int> {};

TEST_P(GamblerTheme, TheDailyTicketBuysTenSpinsWhoseWinsAreAScore) {
    startInLobby();
    // The daily ticket is not offered to a player who comes back from a theme, as on the first
    // start; the second start brings the offer.
    startInLobby();
    game->wait(1s);
    press("collect_btn");
    game->server().setLevel(60);
    // Read before the stake, to show at the end that the game neither costs nor pays coins.
    const Coins coins = game->server().coins();
    stake(GetParam(), 1);
    EXPECT_EQ(game->text("spin_left_label"), "10/10");
    game->until("ReadyGoLayer");
    for (const char* scenario : {"quiet", "line", "line", "mega", "free", "gambler-free-on-tenth"})
        game->force(scenario);

    game->wait(3s);
    // A swipe starts no spin here: 0.8 seconds later none has been requested, and shortly after
    // that the first goes out without a further touch.
    game->drag({568, 400}, {568, 200});
    game->wait(0.8s);
    EXPECT_EQ(spins(2), 0);
    game->wait(0.4s);
    EXPECT_EQ(game->text("spin_left_label"), "9/10");

    game->until(
        "the result",
        [&] {
            // Checked each time the condition is polled, so that even a brief appearance counts,
            // the "mega" win included.
            EXPECT_FALSE(drive::find<BigWinLayer>() || gameData().hasMissedBonus());
            EXPECT_FALSE(scene().hud().button("btn_stop").isShown() &&
                         scene().hud().button("btn_stop").enabled());
            // A failed check ends the wait at once instead of repeating itself until the limit.
            return HasFailure() || drive::find("GamblerEndLayer");
        },
        400s);
    game->wait(3s);
    EXPECT_EQ(spins(2), 10);
    // One batch for "free" and one for "gambler-free-on-tenth". Neither counts towards the ten.
    EXPECT_EQ(spins(3), 2);
    EXPECT_THAT(requests("spin"), IsEmpty());
    EXPECT_EQ(game->text("spin_left_label"), "0/10");
    EXPECT_GT(amount("score_label"), 0);
    EXPECT_EQ(game->text("win_label"), game->text("score_label"));
    EXPECT_EQ(amount("total_coins_label"), coins);

    press("ok_btn");
    press("btn_red");
    EXPECT_TRUE(drive::find("ShopLayer")) << "for want of a ticket";
    press("close_btn");
    press("take_btn");
    // The guess that ended in the shop sent nothing, so taking the score is the only request.
    EXPECT_EQ(requests("GamblerFlip").size(), 1u);
    game->untilGone("GamblerKingAffiche");
    press("ok_btn");
    game->until("GamblerKing");
    game->wait(1s);
    EXPECT_EQ(game->text("ticket_label"), "0");
    EXPECT_EQ(amount("totalcoin_label"), coins);
    press("history_btn");
    game->wait(0.5s);
    EXPECT_FALSE(all("itemlayer").empty());
}

INSTANTIATE_TEST_SUITE_P(Theme, GamblerTheme, testing::Values(1002, 1016), testing::PrintToStringParamName());

TEST_F(GamblerGame, RightGuessesDoubleTheScoreAndAWrongOneEndsTheGame) {
    begin(5);
    game->force("line");
    untilResult();
    const Coins score = amount("score_label");
    // Five tickets add 20%: a win of 1000 scores 1200, and the division drops any fraction.
    EXPECT_EQ(score, amount("win_label") * 120 / 100);
    EXPECT_EQ(game->text("extra_label"), "20% EXTRA");
    press("ok_btn");

    for (int right = 1; right <= 5; ++right) {
        game->force("gambler-flip-right");
        guess("btn_black");
        EXPECT_THAT(pictures("front_card"), ElementsAre("kog_gamble_car_1.png"));
        // Taps while the card is being shown must count neither as another guess nor as taking the
        // score. Otherwise the score would not be doubled exactly once a round, and the requests
        // would exceed the seven expected at the end.
        game->tap("btn_red");
        game->tap("take_btn");
        game->wait(3s);
        // Each right guess shifts by one more bit: 1200 becomes 2400 after the first and 38400
        // after the fifth.
        EXPECT_EQ(amount("dst_label"), score << right);
    }
    EXPECT_EQ(amount("cur_label"), score);
    EXPECT_EQ(game->text("ticket_label"), "10");

    game->force("gambler-flip-wrong");
    guess("btn_black");
    EXPECT_THAT(pictures("front_card"), ElementsAre("kog_gamble_car_2.png"));
    game->wait(2s);
    press("close_btn");
    EXPECT_EQ(amount("score_label"), score << 5);
    EXPECT_FALSE(drive::find("extra_label"));
    EXPECT_EQ(requests("GamblerFlip").size(), 7u);
}

TEST_F(GamblerGame, AScoreTakenWhileItCountsIsWholeAndALostGuessDoesNotHoldTheWindow) {
    begin();
    game->force("line");
    untilResult();
    const Coins score = amount("score_label");
    press("ok_btn");

    mute({"GamblerFlip"});
    game->force("gambler-flip-right");
    press("btn_red");
    // With its reply lost, the guess has to release the window by itself.
    game->untilGone("LoadingLoopLayer", 15s);
    push("GamblerFlip", fmt::format(R"({{"flipColor":1,"ticketNum":3,"flipAll":{}}})", score * 2));
    // Long enough for the counting to have begun, too short for it to have ended. Taking the score
    // now must give the full double, not the number shown at that moment.
    game->wait(2.1s);
    EXPECT_LT(amount("dst_label"), score * 2);
    press("take_btn");
    EXPECT_EQ(amount("score_label"), score * 2);
}

TEST_F(GamblerGame, ALevelOnTheTenthSpinComesBeforeTheResult) {
    begin(10);
    game->force("gambler-level-up-on-tenth");
    game->until(
        "the last spin", [&] { return spins(2) == 10; }, 200s);
    game->until("LevelUpLayer");
    EXPECT_FALSE(drive::find("GamblerEndLayer"));
    untilResult();
    // Ten tickets add 50%: a win of 1000 scores 1500.
    EXPECT_EQ(amount("score_label"), amount("win_label") * 150 / 100);
}

// The game's free spins, whose reply is a refusal the first time (as from a server that answers 500 once),
// are asked for again, and the game scores as the same game with no refusal does. The server, which had dealt
// them, answers the repeat as it did and deals nothing twice.
TEST_F(GamblerGame, FreeSpinsRefusedOnceAreAskedForAgainAndScoreAsWithoutTheRefusal) {
    // The quote after the last brace asks for a param with content, so an empty one is not counted
    // as a batch.
    constexpr std::string_view batch = R"(received {"act":3,"msgid":"GamblerSpin","param":{")";
    const auto play = [this, batch](bool refuseOnce) {
        const log::Capture log;
        begin();
        game->force("free");
        // Starting as true means there is nothing left to refuse, and every frame passes.
        bool refused = !refuseOnce;
        game->server().filterReplies([&refused](const std::string& msgid, const std::string& frame) {
            // The order matters: std::exchange is reached only by a free-spin reply, so no other
            // frame uses up the one refusal.
            if (msgid != "GamblerSpin" || !frame.starts_with(R"({"act":3,)") || std::exchange(refused, true))
                return std::vector{frame};
            return std::vector<std::string>{R"({"msgid":"GamblerSpin","act":3,"statusCode":500,"param":{}})"};
        });
        untilResult();
        EXPECT_TRUE(refused);
        // The filter refers to the local `refused`, so it has to go before play() returns.
        game->server().filterReplies({});
        // The server counts a game's wins as it deals them: only a batch that came shows them.
        const std::string text = log.text();
        int batches = 0;
        for (auto at = text.find(batch); at != std::string::npos; at = text.find(batch, at + 1)) ++batches;
        const auto played = std::pair{game->text("score_label"), batches};
        game.reset();
        return played;
    };
    const auto plain = play(false);
    EXPECT_EQ(plain.second, 1);
    TempDir other;
    // A fresh data directory, so that the second game starts from a new player as the first did.
    options.dataDir = other.path();
    EXPECT_EQ(play(true), plain);
}

TEST_F(GamblerGame, AnUnansweredSpinStaysSpentAndAGameWithoutAWinShowsZeros) {
    begin(5);
    game->server().setLevel(60);
    answer("GamblerSpin", {reply("GamblerSpin", "{}")});
    untilResult();
    // Unlike a refused batch of free spins, a counted spin is not asked for again.
    EXPECT_EQ(spins(2), 10);
    EXPECT_EQ(game->text("score_label"), "0");
    // Five tickets would add 20%, but there is no win to add it to.
    EXPECT_EQ(game->text("extra_label"), "0% EXTRA");
}

TEST_F(GamblerGame, ALostConnectionOrARefusedEntryLeadsBackToTheLobby) {
    begin();
    // Past the first spin, so the connection goes in the middle of the game.
    game->wait(6s);
    game->server().dropConnections();
    game->until("Network_Offline");
    game->wait(1s);
    press("refresh");
    drive::goToLobby(*game);

    mute({"GamblerInslot"});
    // The game's scene opens before its entry is answered, so stake() still returns; the lost
    // reply then leads back to the lobby.
    stake(1002, 1);
    game->until("LevelScene", 25s);
}

}  // namespace
}  // namespace glim::test
