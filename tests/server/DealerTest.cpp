// The dealers on their own: what they pay, and that their replies hold what the machines rely on.
#include <gmock/gmock.h>

#include <iostream>
#include <map>

#include "server/slots/Dealer.h"

namespace practice::test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The replies are dealt at this bet, while the rules give amounts for a bet of one. That is why
// most checks multiply by it: a prize of 3000 is paid as 15000.
constexpr int betNum = 5;

// The dealers are built once and kept for the whole run, so the references handed out stay valid.
// `theme` must be one that makeDealers() returns.
const Dealer& dealerOf(int theme) {
    static const auto dealers = makeDealers();
    return **std::ranges::find(dealers, theme, [](const auto& dealer) { return dealer->theme; });
}

std::vector<int> allThemes() {
    std::vector<int> themes;
    for (const auto& dealer : makeDealers()) themes.push_back(dealer->theme);
    return themes;
}

// Deals a scenario by name and returns all its replies, the paid spin first. Random starts afresh
// from the seed on each call, so tests can call this twice and read different replies of the same
// deal. A misspelt name throws with that name.
Replies forced(int theme, const std::string& name, std::uint64_t seed = 1) {
    const Dealer& dealer = dealerOf(theme);
    const auto scenario = std::ranges::find(dealer.scenarios(), name, &Scenario::name);
    if (scenario == dealer.scenarios().end()) throw std::out_of_range(name);
    Random random(seed);
    return dealer.replies(scenario->deal(random), betNum);
}

// Positions count from 1 and boards are stored by column from 0, so posCol 3 and posRow 1 is
// board[2][0].
std::string shownAt(const Json& board, const Json& position) {
    return board[position["posCol"].integer() - 1][position["posRow"].integer() - 1].text();
}

// Compares whole entries, so a tall symbol has to be asked for by its part, such as "160901_1";
// the bare id would not match it.
int countOn(const Json& board, const std::string& entry) {
    int count = 0;
    for (const Json& column : board.items()) count += std::ranges::count(column.items(), Json(entry));
    return count;
}

/// Pays a board as a player would from the help pages: for each line, the best that any symbol makes of it.
Coins payByHand(const Json& rules, const Json& board) {
    const std::vector<Json::Member> pays = rules["pays"].members();
    const std::vector<Json> columns = board.items();
    // Rules without a double wild fall back to 0, which is no symbol's id and so matches no cell.
    const int wild = rules["wild"].integer(), doubleWild = rules["doubleWild"].integer(0);
    Coins lineBets = 0;
    for (const Json& line : rules["lines"].items()) {
        std::vector<int> shown;
        // A line gives one row per column, counted from 1. The size of `shown` is the index of the
        // column being read, and std::stoi stops at the underscore, so a part such as "100710_2"
        // counts as symbol 100710.
        for (const int row : integers(line))
            shown.push_back(std::stoi(columns[shown.size()][row - 1].text()));
        int best = 0;
        for (const auto& [id, byLength] : pays) {
            const int symbol = std::stoi(id);
            // The run starts at the first reel and ends at the first cell that is neither the
            // symbol nor a wild. A line of wilds alone is a full run for every symbol, so the best
            // paid one wins.
            const auto end = std::ranges::find_if(
                shown, [&](int s) { return s != symbol && s != wild && s != doubleWild; });
            if (end - shown.begin() < 3) continue;
            // A double wild inside the run doubles the pay once, however many there are; one
            // beyond the end of the run changes nothing.
            const int factor = std::count(shown.begin(), end, doubleWild) ? 2 : 1;
            best = std::max(best, byLength[std::to_string(end - shown.begin())].integer() * factor);
        }
        lineBets += best;
    }
    // The division comes before the bet is applied, so any rounding happens at a bet of one. Line
    // bets of 7 with a base bet of 50 on 25 lines give 350 / 25 = 14, and 70 at a bet of five.
    return lineBets * rules["baseBet"].integer() / std::ssize(rules["lines"]) * betNum;
}

void expectWholeTallSymbols(const Json& rules, const Json& board) {
    for (const Json& column : board.items()) {
        ASSERT_EQ(column.size(), rules["rows"].integer());
        for (std::size_t row = 0; row < column.size(); ++row) {
            // An id is six characters; a tall symbol's cell adds an underscore and the number of
            // its part, which makes eight.
            const std::string entry = column[row].text(), id = entry.substr(0, 6);
            ASSERT_EQ(entry.size(), rules["tall"].has(id) ? 8 : 6) << board.dump();
            // Parts count up from the foot, so part 3 must stand on part 2: '3' - '1' is 2. Part 1
            // needs nothing beneath it, and on the bottom row the rest of the symbol may be out of
            // sight.
            if (entry.size() == 8 && entry[7] > '1' && row + 1 < column.size()) {
                EXPECT_EQ(column[row + 1].text(), fmt::format("{}_{}", id, entry[7] - '1')) << board.dump();
            }
        }
    }
}

/// A pick of one of three pays its award: the board's win times the rules' lower or higher multiple, or the
/// board paid with every cell of one plain symbol counted as a wild.
Coins cakeAward(const Json& rules, const Json& fields) {
    const Json& cake = fields["addBoard"];
    const Coins plain = fields["spinResult"]["winTotal"].int64();
    // For types 1 and 2 the award is the whole payment, not an addition to the board's win: a
    // board win of 40 with a multiple of 2 makes 80, not 120.
    switch (cake["addType"].integer()) {
        case 1:
            EXPECT_EQ(cake["winTotal"].int64(), rules["cake"]["times"][0].integer() * plain);
            return cake["winTotal"].int64();
        case 2:
            EXPECT_EQ(cake["winTotal"].int64(), rules["cake"]["times"][1].integer() * plain);
            return cake["winTotal"].int64();
        default: break;
    }
    EXPECT_EQ(cake["addType"], 3);
    const Json wild(std::to_string(rules["wild"].integer()));
    Json asWild = Json::array();
    // Only the chosen symbol's cells become wild; the rest of the board stays, so the payment can
    // be worked out again by the ordinary line rules.
    for (const Json& column : fields["board"].items())
        asWild.push(column.map([&](const Json& entry) { return entry == cake["changeEle"] ? wild : entry; }));
    const Coins award = cake["spinResult"]["winTotal"].int64();
    EXPECT_EQ(award, payByHand(rules, asWild)) << cake.dump();
    EXPECT_EQ(cake["winTotal"].int64(), award);
    // Turning the symbol wild must improve on the board's own win, or the pick would bring
    // nothing.
    EXPECT_GT(award, plain);
    return award;
}

/// A free spin's `changeBoard` pays the board with the symbols that the rules' `wildMaking` names as wilds.
Json payableBoard(const Json& rules, const Json& board, const Json& result) {
    // A missing or zero mark means that the board pays exactly as it is shown.
    if (result["changeBoard"].integer(0) <= 0) return board;
    const Json wild(std::to_string(rules["wild"].integer()));
    const std::vector<int> made = integers(rules["wildMaking"]["symbols"]);
    Json asWild = Json::array();
    for (const Json& column : board.items())
        asWild.push(column.map([&](const Json& entry) {
            // std::stoi drops a part's suffix, so every part of a tall symbol that is named turns
            // wild.
            return std::ranges::count(made, std::stoi(entry.text())) ? wild : entry;
        }));
    return asWild;
}

// Recomputes each win from the board that the player sees and compares the sum with what the reply
// credits. `boards` and `results` are read by one index, so every branch that changes one must
// keep it in step with the other.
void expectHonest(const Json& rules, const Reply& reply) {
    // A bonus game has no board to pay; its own tests check its sums.
    if (reply.ask == Ask::bonusGame) return;
    const Json& fields = reply.fields;
    std::vector<Json> boards = fields["boards"].items(), results = fields["spinResults"].items();
    // A batch of free spins has lists of boards and results; a single spin has one of each.
    if (fields.has("board")) boards = {fields["board"]}, results = {fields["spinResult"]};
    // Re-spins pay what their last board shows.
    if (fields.has("addBoards")) boards = {fields["addBoards"].items().back()};
    // Re-spins that arrive inside the paid reply carry their board and their win in the same
    // object, so each is added as its own result.
    for (const Json& reSpin : fields["freeSpins"].items()) {
        boards.push_back(reSpin["freeBoard"]);
        results.push_back(reSpin);
    }
    Coins shown = 0;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        expectWholeTallSymbols(rules, boards[i]);
        const Coins win = results[i]["winTotal"].int64();
        const Coins due = payByHand(rules, payableBoard(rules, boards[i], results[i]));
        // While a chain goes on, its board may show winning lines that are credited only at the
        // end, so a win of 0 is accepted there.
        const bool waitsForChain = fields["conSpin"] == 1 && win == 0;
        EXPECT_TRUE(win == due || waitsForChain) << win << " for " << due << " on " << boards[i].dump();
        // The winning lines must be listed whenever the board owes something, even if the chain
        // has not paid it yet.
        EXPECT_EQ(results[i]["spinWins"].size() > 0, due > 0);
        shown += win;
    }
    // The pick's award takes the place of the board's win in the total.
    if (fields.has("addBoard")) shown = cakeAward(rules, fields);
    EXPECT_EQ(reply.win, shown);
    // The field is optional; where it is missing, the default makes the check pass.
    EXPECT_EQ(fields["totalWinBet"].int64(reply.win), reply.win);
}

class EachDealer : public testing::TestWithParam<int> {
protected:
    const Dealer& dealer = dealerOf(GetParam());
    // The fixture is built anew for each test, so each one starts from this seed and its
    // statistics come out the same on every run.
    Random random{2024};
};

// The theme becomes the end of the test's name, so a failure shows which dealer caused it.
INSTANTIATE_TEST_SUITE_P(Themes, EachDealer, testing::ValuesIn(allThemes()),
                         testing::PrintToStringParamName());

TEST_P(EachDealer, ReturnsMostOfItsBetsWithFeaturesAndWinsOfEverySize) {
    // The return of so many rounds strays from the true one by about 1 %.
    constexpr int rounds = 150'000;
    double won = 0, features = 0, pairs = 0;
    double sizes[4] = {};
    Json kept;  // one player's, carried from round to round
    for (int i = 0; i < rounds; ++i) {
        Round round = dealer.deal(random);
        // carryOn() must follow each deal in order, since it reads and updates what the player
        // keeps between rounds and can change the round before its win is counted.
        dealer.carryOn(round, kept, random);
        const int win = round.win();
        won += win;
        // A round with both a bonus and free spins counts as one feature.
        features += round.bonus || !round.freeSpins.empty();
        ++sizes[static_cast<int>(dealer.rules.sizeOf(win))];
        // Only the paid spin's own win counts as a show here, not the total with its features.
        const bool big = dealer.rules.sizeOf(round.spins[0].win) >= WinSize::big;
        // Free spins that the bonus itself awarded belong to that show, so they are not counted as
        // a second one.
        const bool freeSpins = !round.freeSpins.empty() && !round.freeSpinsFromBonus;
        // The sum is compared first: a big win with a bonus gives 2 and counts as a pair. Rounds
        // of several spins are left out.
        pairs += big + round.bonus.has_value() + freeSpins > 1 && round.spins.size() == 1;
    }
    // The names follow the order of WinSize, which indexed the counters. Each round is in one of
    // them only, so `big` does not include the mega wins.
    const auto [nothing, small, big, mega] = sizes;
    // Wins are dealt here for a bet of one, so the average win is divided by the base bet: 47.5 on
    // a base bet of 50 is 95 %.
    const double percent = 100 * won / rounds / dealer.rules.baseBet;
    std::cout << fmt::format(
        "{}: returns {:.1f} %; 1 in {:.1f} wins, {:.0f} a feature, {:.0f} big, {:.0f} mega\n", dealer.theme,
        percent, rounds / (rounds - nothing), rounds / features, rounds / big, rounds / mega);
    EXPECT_THAT(percent, AllOf(Ge(90), Le(98)));
    // With 150,000 rounds, these limits mean between 2,500 and 5,000 features.
    EXPECT_THAT(rounds / features, AllOf(Ge(30), Le(60)));
    EXPECT_LE(rounds / small, 5);
    // That is 500 to 3,000 big wins and, below, 100 to 750 mega wins.
    EXPECT_THAT(rounds / big, AllOf(Ge(50), Le(300)));
    EXPECT_THAT(rounds / mega, AllOf(Ge(200), Le(1500)));
    EXPECT_EQ(pairs, 0) << "spins that bring two shows at once";
}

TEST_P(EachDealer, PaysWhatTheBoardShowsByChanceAndInEveryScenario) {
    std::vector<Scenario> deals = dealer.scenarios();
    // Sixty rounds dealt by chance join the forced ones, so ordinary boards go through the same
    // check. They draw on one generator in turn and therefore differ from each other.
    deals.insert(deals.end(), 60, {"chance", [&](Random& random) { return dealer.deal(random); }});
    for (const Scenario& scenario : deals) {
        SCOPED_TRACE(scenario.name);
        for (const Reply& reply : dealer.replies(scenario.deal(random), betNum))
            expectHonest(dealer.rules.file, reply);
    }
}

// Forced deals are built, not searched for, so every scenario comes up at any seed, and quickly; and it is
// what its name says.
TEST_P(EachDealer, DealsEveryScenarioAtEverySeedAsItIsNamed) {
    const auto ends = [](const std::string& name, std::string_view end) { return name.ends_with(end); };
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random random(seed);
        for (const Scenario& scenario : dealer.scenarios()) {
            const std::string& name = scenario.name;
            SCOPED_TRACE(fmt::format("{} at seed {}", name, seed));
            Replies replies;
            ASSERT_NO_THROW(replies = dealer.replies(scenario.deal(random), betNum));
            ASSERT_FALSE(replies.empty());
            const auto shows = [&](Ask ask) { return std::ranges::count(replies, ask, &Reply::ask) > 0; };
            // A paid spin's own win shows on its last step, a feature's on the feature's last reply.
            const bool paid = name == "big" || name == "mega" || name == "big-level-up";
            // The search runs from the back, so a paid win that follows re-spins or a chain is
            // read from the step that credits it.
            const Json& shown =
                paid ? std::ranges::find(replies.rbegin(), replies.rend(), Ask::spin, &Reply::ask)->fields
                     : replies.back().fields;
            if (name == "lose") {
                EXPECT_EQ(totalWin(replies), 0);
            }
            if (ends(name, "mega")) {
                EXPECT_EQ(shown["bigWin"], 2);
            }
            // This case must come before the next one, because "with-big" also ends in "big". It
            // means that the paid spin is the big win, so the first reply is read and not the
            // feature's.
            if (ends(name, "with-big")) {
                EXPECT_EQ(replies.front().fields["bigWin"], 1);
            } else if (ends(name, "big") || ends(name, "big-level-up")) {
                EXPECT_EQ(shown["bigWin"], 1);
            }
            if (name.starts_with("free")) {
                EXPECT_TRUE(shows(Ask::freeSpins));
            }
            // Where the bonus symbol wins the free spins, those are its feature.
            if (name.starts_with("bonus") && !ends(name, "with-big")) {
                EXPECT_TRUE(shows(Ask::bonusGame) || shows(Ask::freeSpins));
            }
            if (name.find("level-up") != std::string::npos) {
                EXPECT_NE(scenario.levelUp, LevelUp::no);
            }
        }
    }
}

TEST_P(EachDealer, DealsTheUsualScenarios) {
    const int theme = GetParam();
    const auto lastSpin = [&](const std::string& name) {
        const Replies replies = forced(theme, name);
        return std::ranges::find(replies.rbegin(), replies.rend(), Ask::spin, &Reply::ask)->fields;
    };
    EXPECT_EQ(totalWin(forced(theme, "lose")), 0);
    EXPECT_GT(lastSpin("line")["spinResult"]["winTotal"].int64(), 0);
    // Looks in the serialised result, so that any winning line of five will do, whichever its
    // place in the list.
    EXPECT_THAT(lastSpin("five-kind")["spinResult"].dump(), testing::HasSubstr(R"("winLineNum":5)"));
    EXPECT_EQ(lastSpin("big")["bigWin"], 1);
    EXPECT_EQ(lastSpin("mega")["bigWin"], 2);
    for (const int big : {0, 1}) {
        // The last reply holds the whole batch, so its grade is that of the free spins and not of
        // the spin that brought them.
        const Reply last = forced(theme, big ? "free-big" : "free").back();
        EXPECT_EQ(last.ask, Ask::freeSpins);
        EXPECT_EQ(last.fields["bigWin"], big);
    }
}

TEST(Rules, WildsStandInAndDoubleButNeverForAFeatureSymbol) {
    // One row, one line and a base bet of 10 make the win simply ten times the line's factor,
    // which keeps the table below easy to check.
    const Rules rules(
        *Json::parse(R"({"columns": 5, "rows": 1, "baseBet": 10, "bets": [1], "lines": [[1,1,1,1,1]],
        "pays": {"100001": {"3": 1, "4": 2, "5": 30}, "100002": {"3": 5, "4": 20, "5": 50}},
        "wild": 110001, "doubleWild": 110002, "bonus": 160001})"));
    const std::map<char, Symbol> symbols{
        {'a', 100001}, {'b', 100002}, {'W', 110001}, {'2', 110002}, {'*', 160001}};
    // Each case is a line, its paid length and its win. "WWWab" could be four of a for 2, but
    // three of b pay 5, so the length is 3 and the win 50. "a2a2b" is four of a, 2 doubled once,
    // so 40. "aaab2" ends before its double wild and stays at 10. "W**aa" pays nothing, because a
    // wild does not stand in for the feature symbol.
    const std::tuple<std::string, int, int> cases[] = {
        {"aabaa", 0, 0},   {"aaaba", 3, 10}, {"aWaWb", 4, 20}, {"WWaaa", 5, 300},
        {"a2a2b", 4, 40},  {"aaab2", 3, 10}, {"WWWab", 3, 50}, {"WWWaa", 5, 300},
        {"WWWWW", 5, 500}, {"WWW*a", 3, 50}, {"W**aa", 0, 0},  {"***aa", 0, 0}};
    for (const auto& [line, length, win] : cases) {
        Spin spin{{5, 1}};
        for (const Cell cell : spin.board.cells()) spin.board[cell] = {symbols.at(line[cell.column - 1])};
        rules.pay(spin);
        EXPECT_EQ(spin.longestLine(), length) << line;
        EXPECT_EQ(spin.win, win) << line;
    }
}

TEST(Dealers, EventsNameCellsThatHoldWildsOnTheBoard) {
    const Json gun = forced(1001, "gun")[0].fields;
    ASSERT_GE(gun["dhWildPos"].size(), 2);
    for (const Json& cell : gun["dhWildPos"].items()) EXPECT_EQ(shownAt(gun["board"], cell), "110101");

    const Reply both = forced(1016, "reshuffle-stars")[0];
    EXPECT_EQ(both.fields["spinResult"]["isRestEle"], 1);
    EXPECT_EQ(shownAt(both.fields["board"], both.fields["dhWildPos"][0]), "111601");
    // Each listed cell is worth 100 experience, so two cells give 200, and the reply's own `exp`
    // must credit the same amount that the client is told.
    EXPECT_EQ(both.fields["addExp"], 100 * both.fields["expDhWildPos"].size());
    EXPECT_EQ(both.fields["addExp"], both.exp);

    const Json darts = forced(1016, "darts-later")[1].fields;
    // The wilds fill four cells of the third reel on both the boards that name them and those that
    // do not.
    for (const Json& board : darts["boards"].items())
        EXPECT_EQ(countOn(Json::array({board[2]}), "111601"), 4);
    // The first free spin lists no cells although its reel holds the wilds; the second one lists
    // them.
    EXPECT_EQ(darts["spinResults"][0]["dhWildPos"].size(), 0);
    EXPECT_EQ(shownAt(darts["boards"][1], darts["spinResults"][1]["dhWildPos"][2]), "111601");

    // The count is taken on the first board of the free spins, the reply after the paid spin.
    for (const int wilds : {0, 7, 8})
        EXPECT_EQ(countOn(forced(1002, fmt::format("cannon-{}", wilds))[1].fields["boards"][0], "110201"),
                  wilds);
}

// Stars bring their experience; two bonuses keep the last reel in suspense and open nothing; a big win owes
// no wheel, and a wheel may be a big win of its own.
TEST(Dealers, TheGladesStarsNearMissesAndBigWins) {
    const Reply stars = forced(1021, "stars")[0];
    ASSERT_GE(stars.fields["expDhWildPos"].size(), 1);
    EXPECT_EQ(stars.fields["addExp"], 100 * stars.fields["expDhWildPos"].size());
    EXPECT_EQ(stars.exp, stars.fields["addExp"].int64());

    // Several seeds, because the other cells of the board are dealt at random and must not
    // complete the bonus by accident.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const Replies nearMiss = forced(1021, "near-miss", seed);
        ASSERT_EQ(nearMiss.size(), 1u);
        const Json board = nearMiss[0].fields["board"];
        for (const int column : {2, 3})
            EXPECT_GE(countOn(Json::array({board[column - 1]}), "162101"), 1) << seed;
        EXPECT_EQ(countOn(Json::array({board[3]}), "162101"), 0) << seed;
        EXPECT_TRUE(nearMiss[0].fields["bonusGameWay"].isNull()) << seed;
    }

    const Replies withBig = forced(1021, "bonus-with-big");
    // The reply still names a bonus way although no wheel follows, so that field alone does not
    // prove that a bonus was dealt.
    ASSERT_EQ(withBig.size(), 1u);
    EXPECT_EQ(withBig[0].fields["bigWin"], 1);
    EXPECT_FALSE(withBig[0].fields["bonusGameWay"].isNull());
    EXPECT_EQ(forced(1021, "wheel-big").back().fields["bigWin"], 1);
}

// A first reel of gold brings re-spins in the paid reply, which hold every pot and wild where it lies; their
// total is credited with the reply but left out of its balance, and their big win is theirs alone.
TEST(Dealers, TheGoldRushHoldsItsGoldAndWildsAndCreditsItsReSpinsWithThePaidSpin) {
    const auto held = [](const Json& from, const Json& to) {
        for (std::size_t c = 0; c < from.size(); ++c)
            for (std::size_t r = 0; r < from[c].size(); ++r) {
                // The rule runs one way: these two symbols must stay where they lie, while new
                // ones may appear in the next board and the other cells are free to change.
                if (from[c][r] == "101910" || from[c][r] == "111901") {
                    EXPECT_EQ(to[c][r], from[c][r]) << c << r;
                }
            }
    };
    for (const std::string name : {"re-spins", "re-spins-big", "re-spins-level-up"}) {
        SCOPED_TRACE(name);
        const Replies replies = forced(1019, name);
        ASSERT_EQ(replies.size(), 1u);
        const Json& paid = replies[0].fields;
        // Four in the first column is the full reel that starts the re-spins.
        EXPECT_EQ(countOn(Json::array({paid["board"][0]}), "101910"), 4);
        EXPECT_FALSE(paid.has("bonusGameWay"));
        EXPECT_EQ(paid["scatterNum"], 0);
        const std::vector<Json> reSpins = paid["freeSpins"].items();
        ASSERT_THAT(reSpins.size(), AllOf(Ge(1u), Le(3u)));
        Coins total = 0;
        // Moves on with each re-spin, so every board is compared with the one just before it. A
        // symbol that lands during a re-spin must then be held by the next.
        Json last = paid["board"];
        for (const Json& reSpin : reSpins) {
            held(last, reSpin["freeBoard"]);
            last = reSpin["freeBoard"];
            total += reSpin["winTotal"].int64();
        }
        // `shownLater` is the re-spins' part of the win alone: 50 on the paid board and 200 from
        // the re-spins give 200 here and a `win` of 250.
        EXPECT_EQ(replies[0].shownLater, total);
        EXPECT_EQ(replies[0].win, paid["spinResult"]["winTotal"].int64() + total);
        EXPECT_EQ(paid["bigWin"], name == "re-spins-big" ? 1 : 0);
    }

    // Never with the wheel or free spins, by chance.
    Random random(7);
    const Dealer& dealer = dealerOf(1019);
    int rushes = 0;
    for (int i = 0; i < 20'000; ++i) {
        const Round round = dealer.deal(random);
        // A single spin means that no re-spins were dealt.
        if (round.spins.size() < 2) continue;
        ++rushes;
        EXPECT_FALSE(round.bonus.has_value());
        EXPECT_TRUE(round.freeSpins.empty());
    }
    // Without enough rounds of this kind, the two checks in the loop would pass without having
    // looked at anything.
    EXPECT_GT(rushes, 30);
}

// Each cake, or envelope, names its award beside the board's own win, which the reply's result keeps; the
// award is graded, and no feature's spin brings one.
TEST(Dealers, ThePicksOfThreePayTheirAwardBesideTheBoardsOwnWin) {
    // Each case is a theme, a scenario, the type of award and the grade of the win.
    const std::tuple<int, std::string, int, int> cases[] = {
        {1005, "cake-2x", 1, 0},      {1005, "cake-5x", 2, 0},       {1005, "cake-wild", 3, 0},
        {1005, "cake-big", 2, 1},     {1005, "cake-level-up", 1, 0}, {1017, "pick-double", 1, 0},
        {1017, "pick-five", 2, 0},    {1017, "pick-wild", 3, 0},     {1017, "pick-big", 2, 1},
        {1017, "pick-level-up", 1, 0}};
    for (const auto& [theme, name, type, bigWin] : cases) {
        SCOPED_TRACE(name);
        const Replies replies = forced(theme, name);
        ASSERT_EQ(replies.size(), 1u);
        const Json& fields = replies[0].fields;
        EXPECT_EQ(fields["addBoard"]["addType"], type);
        EXPECT_EQ(fields["bigWin"], bigWin);
        // cakeAward() checks the award against the board and the rules first, and its result is
        // then compared with what the reply credits.
        EXPECT_EQ(replies[0].win, cakeAward(dealerOf(theme).rules.file, fields));
        EXPECT_EQ(fields["addBoard"]["winTotal"].int64(), replies[0].win);
        // The symbol that turns wild must be on the board and is named by its bare six-character
        // id, without a part.
        if (type == 3) {
            EXPECT_GT(countOn(fields["board"], fields["addBoard"]["changeEle"].text()), 0);
            EXPECT_EQ(fields["addBoard"]["changeEle"].text().size(), 6u);
        }
    }
    // These are the paid spins that bring a feature, where a pick would be a second show on the
    // same board.
    for (const auto& [theme, name] : {std::pair{1005, "free"},
                                      {1005, "free-big"},
                                      {1005, "free-50"},
                                      {1017, "free"},
                                      {1017, "wild-making"},
                                      {1017, "free-25"}})
        EXPECT_FALSE(forced(theme, name)[0].fields.has("addBoard")) << name;
    // The paid reply names way 4, and the batch that follows holds the fifty boards.
    EXPECT_EQ(forced(1005, "free-50")[0].fields["bonusGameWay"], 4);
    EXPECT_EQ(forced(1005, "free-50")[1].fields["boards"].size(), 50);
}

// The way names the batch's length; the batch names none.
TEST(Dealers, TheLanternsWayNamesTheLengthOfTheFreeSpins) {
    // The ways do not grow evenly, from 5, 10 and 15 to 25, so a length has to be looked up by its
    // way and cannot be worked out from it.
    for (const auto& [way, count] : {std::pair{1, 5}, {2, 10}, {3, 15}, {4, 25}}) {
        const Replies replies = forced(1017, fmt::format("free-{}", count));
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(replies[0].fields["bonusGameWay"], way);
        EXPECT_EQ(replies[1].fields["boards"].size(), count);
        EXPECT_TRUE(replies[1].fields["bonusGameWay"].isNull());
    }
}

// The batch shows the boards as the reels stop on them; those that the dragon breathes on say so, and pay
// with their high symbols as wilds.
TEST(Dealers, TheDragonsBreathMarksTheFreeSpinsThatItTurnsWild) {
    const Json batch = forced(1017, "wild-making")[1].fields;
    ASSERT_EQ(batch["spinResults"].size(), 5);
    // The marks alternate, starting with none: 0, 1, 0, 1, 0 over the five spins.
    for (int spin = 0; spin < 5; ++spin)
        EXPECT_EQ(batch["spinResults"][spin]["changeBoard"], spin % 2) << spin;
    const Json rules = dealerOf(1017).rules.file;
    int highs = 0;
    // Only the second and fourth boards are marked. They must still show the original symbols,
    // since the change to wilds is left to whoever reads the mark; payableBoard() does it for
    // these tests.
    for (const int spin : {1, 3})
        for (const int id : integers(rules["wildMaking"]["symbols"]))
            highs += countOn(batch["boards"][spin], std::to_string(id));
    EXPECT_GT(highs, 0) << "the reels show the symbols that turn";
}

// Stones charge the column by thirds and a full one is the hunt, whose picks clear the winner first and only;
// the wolf on the three middle reels brings the free spins, and the two can come together only when forced.
TEST(Dealers, TheMinesStonesHuntAndPack) {
    const Json hunt = dealerOf(1025).rules.file["hunt"];
    const Json charged = forced(1025, "energy")[0].fields;
    const int power = charged["engNum"].integer();
    // A full column is 50. One third is counted as 17 and two as 34.
    EXPECT_THAT(power, testing::AnyOf(17, 34));
    // The multiplication has to come first, because `power / 50` alone would be 0 in whole
    // numbers. At 17, a base of 100 shows 100 * 5 * 17 / 50 = 170.
    EXPECT_EQ(charged["poolBet"], hunt["base"].integer() * betNum * power / 50);
    EXPECT_TRUE(charged["bonusGameWay"].isNull());

    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const Replies replies = forced(1025, "bonus", seed);
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(replies[0].fields["engNum"], 50);
        EXPECT_EQ(replies[0].fields["bonusGameWay"], 1);
        const Json result = replies[1].fields["result"];
        const int winner = result["winPicType"].integer();
        // Pictures count from 1, so the winner's multiplier is one place lower in the list.
        EXPECT_EQ(result["winTotleBet"],
                  hunt["base"].integer() * hunt["multipliers"][winner - 1].integer() * betNum);
        std::map<int, std::set<int>> cleared;
        // insert() reports whether the fragment was new, so picking the same one of a picture
        // twice fails here.
        for (const Json& pick : result["choosePics"].items())
            EXPECT_TRUE(cleared[pick["picType"].integer()].insert(pick["picPos"].integer()).second) << seed;
        for (const auto& [picture, fragments] : cleared) {
            // Only the winning picture may be complete. Any other picture that reached its number
            // of fragments would have won too.
            const bool whole = std::ssize(fragments) == hunt["fragments"][picture - 1].integer();
            EXPECT_EQ(whole, picture == winner) << seed << " picture " << picture;
        }
        // The last pick belongs to the winner: the hunt stops as soon as its picture is whole.
        EXPECT_EQ(result["choosePics"][result["choosePics"].size() - 1]["picType"], winner);
    }

    const Replies free = forced(1025, "free");
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[0].fields["scatterNum"], 10);
    EXPECT_TRUE(free[0].fields["bonusGameWay"].isNull());
    for (const int column : {2, 3, 4}) {
        // The symbol is matched by its beginning, so any part of it on the reel is enough.
        const auto cells = free[0].fields["board"][column - 1].items();
        EXPECT_TRUE(std::ranges::any_of(cells, [](const Json& cell) {
            return cell.text().starts_with("112501");
        })) << column;
    }
    // The paid spin, the hunt and the batch of free spins each take a reply of their own.
    EXPECT_EQ(forced(1025, "bonus-and-free").size(), 3u);
}

TEST(Dealers, TallSymbolsCountTheirPartsFromTheBottom) {
    // Rows count from 1 at the top. A symbol cut by the top edge shows its foot, part 1, in row 1;
    // one cut by the bottom edge shows its upper part in row 4.
    const auto showsInRow = [](int theme, const std::string& scenario, int row, const std::string& entry) {
        return std::ranges::any_of(forced(theme, scenario)[0].fields["board"].items(),
                                   [&](const Json& column) { return column[row - 1] == entry; });
    };
    EXPECT_TRUE(showsInRow(1007, "tall-cut-top", 1, "100710_1"));
    EXPECT_TRUE(showsInRow(1007, "tall-cut-bottom", 4, "100710_2"));
    EXPECT_TRUE(showsInRow(1003, "bonus-half-visible", 4, "160301_2"));
    // Theme 1014 has five tall symbols: one of them stands cut by the edge.
    const auto showsCut = [](const std::string& scenario, int row, const std::string& part) {
        return std::ranges::any_of(
            forced(1014, scenario)[0].fields["board"].items(), [&](const Json& column) {
                const std::string cell = column[row - 1].text();
                // Eight characters tell a part of a tall symbol from an ordinary one of the same
                // theme, so the check does not depend on which of the five was dealt.
                return cell.size() == 8 && cell.starts_with("1014") && cell.ends_with(part);
            });
    };
    EXPECT_TRUE(showsCut("tall-cut-top", 1, "_1"));
    EXPECT_TRUE(showsCut("tall-cut-bottom", 4, "_2"));
    // Theme 1015's palm stands four cells tall: whole in one column, or with its top or foot out of sight.
    const auto palmIn = [](const std::string& scenario, const std::function<bool(const Json&)>& column) {
        return std::ranges::any_of(forced(1015, scenario)[0].fields["board"].items(), column);
    };
    EXPECT_TRUE(palmIn("tall", [](const Json& column) {
        return column == Json::array({"101509_4", "101509_3", "101509_2", "101509_1"});
    }));
    EXPECT_TRUE(palmIn("tall-cut-top", [](const Json& column) {
        // The top cell shows the palm, but not its part 4, so at least the crown is out of sight
        // above.
        const std::string top = column[0].text();
        return top.starts_with("101509_") && top != "101509_4";
    }));
    EXPECT_TRUE(palmIn("tall-cut-bottom", [](const Json& column) {
        // Here the bottom cell shows the palm without its part 1, so the foot lies below the
        // board.
        const std::string foot = column[3].text();
        return foot.starts_with("101509_") && foot != "101509_1";
    }));
}

TEST(Dealers, WheelsStopOnTheSectorWhosePrizeTheyPay) {
    for (const int theme : {1007, 1021}) {
        for (int sector = 1; sector <= 9; ++sector) {
            const Reply reply = forced(theme, fmt::format("sector-{}", sector))[1];
            // The sector is counted from 1 both in the scenario's name and in the reply, and from
            // 0 in the rules' list.
            const Json prize = dealerOf(theme).rules.file["wheel"][sector - 1]["prize"];
            EXPECT_EQ(reply.fields["result"]["winBonusAward"],
                      Json::object({{"betNum", prize}, {"index", sector}}));
            // The award inside the result stays at a bet of one, while the total beside it is
            // already multiplied by the bet.
            EXPECT_EQ(reply.fields["result"]["winTotleBet"], prize.integer() * betNum);
            EXPECT_EQ(reply.win, prize.integer() * betNum);
        }
    }
    for (int sector = 1; sector <= 10; ++sector) {
        const Json result = forced(1010, fmt::format("sector-{}", sector))[1].fields["result"][0];
        const std::vector<Json> awards = result["awards"].items();
        // This wheel gives no index, so the sector is the place of the winning award in the list.
        // std::ranges::find stops at the first match, so no earlier sector may hold an equal
        // award.
        EXPECT_EQ(std::ranges::find(awards, result["winAward"]) - awards.begin() + 1, sector);
        EXPECT_EQ(result["winTotal"], result["winAward"]["betNum"].integer() * betNum);
    }
}

// Each segment pays coins, names free spins that the next reply holds, or names the cards and their values.
TEST(Dealers, TheMascotsWheelLeadsToCoinsFreeSpinsOrCards) {
    // Each case is a scenario with the coins, free spins and cards that it must bring; exactly one
    // of the three is not zero.
    const std::tuple<std::string, int, int, int> cases[] = {
        {"sector-1", 0, 5, 0}, {"sector-2", 3000, 0, 0}, {"sector-3", 0, 10, 0}, {"sector-4", 4000, 0, 0},
        {"sector-5", 0, 0, 5}, {"sector-6", 5000, 0, 0}, {"sector-7", 0, 0, 9},  {"sector-8", 2000, 0, 0},
        {"free-5", 0, 5, 0},   {"free-10", 0, 10, 0},    {"cards-5", 0, 0, 5},   {"cards-9", 0, 0, 9}};
    for (const auto& [name, coins, freeSpins, cards] : cases) {
        SCOPED_TRACE(name);
        const Replies replies = forced(1024, name);
        EXPECT_EQ(replies[0].fields["bonusGameWay"], 1);
        ASSERT_EQ(replies[1].ask, Ask::bonusGame);
        const Json result = replies[1].fields["result"];
        EXPECT_EQ(result["freeSpinNum"], freeSpins);
        EXPECT_EQ(result["flipCardNum"], cards);
        ASSERT_EQ(result["flipWinAwards"].size(), cards);
        Coins picked = 0;
        for (const Json& award : result["flipWinAwards"].items()) picked += award["num"].integer();
        // One of the two amounts is 0 in every case, so "sector-2" pays (3000 + 0) * 5 = 15000,
        // and a segment of free spins pays nothing in this reply.
        EXPECT_EQ(result["winTotleBet"], (coins + picked) * betNum);
        EXPECT_EQ(replies[1].win, (coins + picked) * betNum);
        // Free spins add a third reply with the batch; coins and cards are settled in the second.
        ASSERT_EQ(replies.size(), freeSpins ? 3u : 2u);
        if (freeSpins) {
            EXPECT_EQ(replies[2].fields["boards"].size(), freeSpins);
        }
    }
    for (const std::string name : {"coins-big", "cards-big"}) {
        const Json result = forced(1024, name)[1].fields["result"];
        EXPECT_EQ(forced(1024, name)[1].fields["bigWin"], 1) << name;
        EXPECT_EQ(result["flipCardNum"] != 0, name == "cards-big");
    }
    EXPECT_EQ(dealerOf(1024).freeSpinAct(), 4);
}

// A basket's outcome comes with the spin that it follows; the coin's number is how many prizes the bonus
// deals, and the baskets left unopened have one each.
TEST(Dealers, TheGrovesBasketsAndCoinsDealWhatTheirScenariosName) {
    for (const auto& [name, type] : {std::pair{"pick-3x", 1}, {"pick-5x", 2}, {"pick-wild", 3}}) {
        const Replies replies = forced(1020, name);
        ASSERT_EQ(replies.size(), 1u) << name;
        const Json addBoard = replies[0].fields["addBoard"];
        EXPECT_EQ(addBoard["addType"], type) << name;
        EXPECT_EQ(replies[0].win, addBoard["winTotal"].int64()) << name;
        if (type < 3) {
            // A multiple needs a win to multiply, so the board must pay by itself. With a wild
            // pick it need not, but the symbol that turns must be there.
            EXPECT_GT(replies[0].fields["spinResult"]["winTotal"].int64(), 0) << name;
        } else {
            EXPECT_GT(countOn(replies[0].fields["board"], addBoard["changeEle"].text()), 0);
        }
    }
    for (const int picks : {5, 7, 9}) {
        const Replies replies = forced(1020, fmt::format("bonus-{}", picks));
        ASSERT_EQ(replies[1].ask, Ask::bonusGame);
        const Json result = replies[1].fields["result"];
        EXPECT_EQ(result["winSt1"]["awardNum"], picks);
        ASSERT_EQ(result["winSt2"].size(), picks);
        // There are twelve baskets: with five picks, seven are left to show what they held.
        EXPECT_EQ(result["awardSt2"].size(), 12 - picks);
        Coins sum = 0;
        for (const Json& prize : result["winSt2"].items()) sum += prize["awardNum"].integer();
        EXPECT_EQ(result["winTotalBet"], sum * betNum);
        EXPECT_EQ(replies[1].win, sum * betNum);
    }
    const Json board = forced(1020, "bonus-half-visible")[0].fields["board"];
    int halves = 0;
    for (const Json& column : board.items()) {
        // The lower half in the top row or the upper half in the bottom row means that the rest of
        // the symbol is out of sight.
        halves += column[0] == Json("162001_1") || column[3] == Json("162001_2");
    }
    EXPECT_GT(halves, 0) << board.dump();
    EXPECT_THAT(forced(1020, "six-kind")[0].fields["spinResult"].dump(),
                testing::HasSubstr(R"("winLineNum":6)"));
    EXPECT_EQ(forced(1020, "bonus-big")[1].fields["bigWin"], 1);
}

// The coin names the picks, the other two coins the faces it did not show, and the tiles left closed get
// The re-spins hold every sleigh and bell of the board before and win nothing of their own; the tokens end on
// the third mark of a colour, red with free spins and blue with the dealt multiplier of the picks' sum.
TEST(Dealers, TheSleighBellsRespinsHoldTheirSymbolsAndItsTokensEndOnThreeOfAColour) {
    const Json& rules = dealerOf(1023).rules.file;
    const Replies respins = forced(1023, "respins");
    ASSERT_EQ(respins.size(), 1u);
    // The paid board comes first, followed by the three re-spins, so that each can be compared
    // with the one before it.
    std::vector<Json> boards = {respins[0].fields["board"]};
    for (const Json& board : respins[0].fields["addBoards"].items()) boards.push_back(board);
    ASSERT_EQ(boards.size(), 4u);
    for (std::size_t k = 1; k < boards.size(); ++k) {
        for (int col = 0; col < 5; ++col) {
            for (int row = 0; row < 4; ++row) {
                const std::string before = boards[k - 1][col][row].text();
                // These are the two symbols that are held; other cells may change from board to
                // board.
                if (before == "112301" || before == "102309") {
                    EXPECT_EQ(boards[k][col][row].text(), before);
                }
            }
        }
    }
    // The boards on the way pay nothing, so the whole win is what the last one shows.
    EXPECT_EQ(respins[0].win, payByHand(rules, boards.back()));

    for (const std::string name : {"bonus-x1", "bonus-x2", "bonus-x3", "bonus-x3-big", "free"}) {
        SCOPED_TRACE(name);
        const Replies replies = forced(1023, name);
        ASSERT_EQ(replies[1].ask, Ask::bonusGame);
        const Json result = replies[1].fields["result"];
        int marks[4] = {};
        Coins sum = 0;
        for (const Json& pick : result["winSt1"].items()) {
            // These checks run before the pick is counted, so a pick after the third mark of
            // either colour fails.
            EXPECT_LT(marks[2], 3);
            EXPECT_LT(marks[3], 3);
            ++marks[pick["type"].integer()];
            sum += pick["betNum"].integer();
        }
        // Opened and unopened tokens together are always sixteen.
        EXPECT_EQ(result["winSt1"].size() + result["awardSt1s"].size(), 16u);
        const bool free = name == "free";
        EXPECT_EQ(marks[free ? 2 : 3], 3);
        EXPECT_EQ(result["scatterNum"].integer() > 0, free);
        EXPECT_EQ(replies.size(), free ? 3u : 2u);
        // The free spins have no multiplier to read, so the checks below are for the prizes in
        // coins only.
        if (free) continue;
        const int times = result["winSt2"]["betNum"].integer();
        // The eighth character of "bonus-x2" is the multiplier, and "bonus-x3-big" has it in the
        // same place.
        EXPECT_EQ(times, name[7] - '0');
        // The dealt multiplier and the two that were not dealt must together be 1, 2 and 3, each
        // of them once.
        std::vector<int> faces = {times};
        for (const Json& other : result["awardSt2s"].items()) faces.push_back(other["betNum"].integer());
        std::ranges::sort(faces);
        EXPECT_EQ(faces, (std::vector{1, 2, 3}));
        // Picks that add up to 40 with a multiplier of 3 pay 40 * 3 * 5 = 600.
        EXPECT_EQ(result["winTotleBet"], sum * times * betNum);
        EXPECT_EQ(replies[1].fields["bigWin"], name.ends_with("big") ? 1 : 0);
    }
}

// values of their own; the prize is the sum of the picks at the bet.
TEST(Dealers, TheGeniesCoinNamesThePicksAndTheTilesAddUpToThePrize) {
    for (const int picks : {5, 7, 9}) {
        SCOPED_TRACE(picks);
        const Replies replies = forced(1013, fmt::format("token-{}", picks));
        EXPECT_EQ(replies[0].fields["bonusGameWay"], 1);
        EXPECT_EQ(replies[0].fields["scatterNum"], 0);
        const Json result = replies[1].fields["result"];
        EXPECT_EQ(result["winSt1"]["awardNum"], picks);
        // The coin's own face and the two that it did not show must be the three possible numbers,
        // without a repeat.
        std::vector<int> faces{picks};
        for (const Json& face : result["awardSt1"].items()) faces.push_back(face["awardNum"].integer());
        std::ranges::sort(faces);
        EXPECT_EQ(faces, (std::vector{5, 7, 9}));
        ASSERT_EQ(result["winSt2"].size(), picks);
        // Twelve tiles in all: nine picks leave three closed.
        EXPECT_EQ(result["awardSt2"].size(), 12 - picks);
        Coins sum = 0;
        for (const Json& tile : result["winSt2"].items()) sum += tile["awardNum"].integer();
        EXPECT_EQ(result["winTotalBet"], sum * betNum);
        EXPECT_EQ(replies[1].win, sum * betNum);
    }
    EXPECT_EQ(forced(1013, "bonus-big")[1].fields["bigWin"], 1);
    EXPECT_EQ(forced(1013, "free")[0].fields["scatterNum"], 12);
    EXPECT_EQ(dealerOf(1013).freeSpinAct(), 4);
}

// A wild between two scatters makes a line of three, which pays as the paytable says.
TEST(Dealers, AScatterPaysOnALineWithAWildBetweenTwoOfThem) {
    const Dealer& dealer = dealerOf(1013);
    Spin lined;
    // Each column gets a symbol of its own, so no line can win except the one that is laid out
    // below.
    for (int column = 1; column <= 5; ++column)
        for (int row = 1; row <= 4; ++row) lined.board[{column, row}] = {101300 + column};
    // Lines count from 0 here and columns from 1.
    const Cell scatterFirst = dealer.rules.cellOn(0, 1), wild = dealer.rules.cellOn(0, 2),
               scatterThird = dealer.rules.cellOn(0, 3);
    lined.board[scatterFirst] = {191301};
    lined.board[wild] = {111301};
    lined.board[scatterThird] = {191301};
    dealer.rules.pay(lined);
    ASSERT_EQ(lined.lines.size(), 1u);
    EXPECT_EQ(lined.lines.front().line, 0);
    EXPECT_EQ(lined.lines.front().length, 3);
    // The line pays a factor of 20, as a share of the base bet over the number of lines. pay()
    // works at a bet of one, so there is no `betNum` here.
    EXPECT_EQ(lined.win, 20 * dealer.rules.baseBet / dealer.rules.lineCount());
    // A scatter line pays coins but brings no free spins.
    EXPECT_EQ(forced(1013, "scatter-line")[0].fields["scatterNum"], 0);
}

TEST(Dealers, ThePyramidsRoundsAddUpAndEndOnlyAtAnExitOrTheTop) {
    for (const std::string name : {"bonus-five-rounds", "bonus-exit", "bonus-win-all"}) {
        const Reply reply = forced(1003, name)[1];
        const std::vector<Json> awards = reply.fields["result"]["bonusAwards"].items();
        int score = 0;
        for (std::size_t round = 1; round <= awards.size(); ++round) {
            const Json& award = awards[round - 1];
            const std::vector<int> board = integers(award["boardAwards"]);
            const int type = award["awardType"].integer();
            int amounts = 0;
            // Negative entries mark special fields and are worth no coins, so 100, 200 and -4 add
            // up to 300.
            for (const int value : board) amounts += std::max(value, 0);
            EXPECT_EQ(board.size(), round < 5 ? 6 : 4);
            // Holds in both directions: an exit ends the game at once, and a game that ends before
            // the fifth round must have met one.
            EXPECT_EQ(type == -4, round == awards.size() && round < 5);
            // Type -1 wins the board's last entry, type -2 wins all its amounts, and the other
            // types win nothing.
            EXPECT_EQ(award["winBet"], type == -1 ? board.back() : type == -2 ? amounts : 0);
            score += award["winBet"].integer();
        }
        EXPECT_EQ(reply.fields["result"]["totolWin"], score * betNum);
        EXPECT_EQ(reply.win, score * betNum);
    }
}

// Each row lists five stones; the pick is one of them, a win-all adds up all five, its own and an end's
// too.
TEST(Dealers, TheStonesOfEachRowHoldThePickAndEndOnlyAtAnEndOrTheTop) {
    // Each case is a scenario, its number of picks and the type of its last one. A count of 0
    // leaves the length open, as a win-all may come in a game of any length.
    const std::tuple<std::string, std::size_t, int> cases[] = {
        {"bonus-five-stages", 5, 0}, {"bonus-end-1", 1, 3}, {"bonus-end-5", 5, 3}, {"bonus-win-all", 0, 0}};
    for (const auto& [name, stages, lastType] : cases) {
        SCOPED_TRACE(name);
        const Replies replies = forced(1008, name);
        ASSERT_EQ(replies[1].ask, Ask::bonusGame);
        const Json result = replies[1].fields["result"];
        const std::vector<Json> picks = result["winAwards"].items();
        if (stages) {
            EXPECT_EQ(picks.size(), stages);
        }
        if (name == "bonus-win-all") {
            EXPECT_EQ(picks.at(0)["awardType"], 2);
        }
        int score = 0;
        for (std::size_t k = 1; k <= picks.size(); ++k) {
            // The rows are separate fields, from "stage1s" to "stage5s", and not a list.
            const Json row = result[fmt::format("stage{}s", k)];
            ASSERT_EQ(row.size(), 5u);
            const Json& pick = picks[k - 1];
            // The pick's index counts from 1 within its row, and the stone lying there must agree
            // with it in type and value.
            const Json& stone = row[pick["index"].integer() - 1];
            EXPECT_EQ(stone["awardType"], pick["awardType"]);
            EXPECT_EQ(stone["betNum"], pick["betNum"]);
            const int type = pick["awardType"].integer();
            if (type == 3) {
                EXPECT_EQ(k, picks.size());
            }
            // With the check above, this makes an end the only way to stop before the top row.
            if (k == picks.size() && k < 5) {
                EXPECT_EQ(type, 3);
            }
            // At the top row the game stops whether or not the stone is an end, so the scenario
            // says which it must be.
            if (k == 5 && stages == 5) {
                EXPECT_EQ(type == 3, lastType == 3);
            }
            int rowSum = 0;
            for (const Json& stone : row.items()) rowSum += stone["betNum"].integer();
            // Type 1 pays its own stone, type 2 the whole row, and an end pays nothing.
            score += type == 1 ? pick["betNum"].integer() : type == 2 ? rowSum : 0;
        }
        // Rows that were never reached are still listed in full.
        for (std::size_t k = picks.size() + 1; k <= 5; ++k)
            EXPECT_EQ(result[fmt::format("stage{}s", k)].size(), 5u);
        EXPECT_EQ(result["winTotleBet"], score * betNum);
        EXPECT_EQ(replies[1].win, score * betNum);
        EXPECT_FALSE(replies[0].fields["scatterNum"].integer(0) > 0);
    }
    const Replies both = forced(1008, "bonus-and-free");
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0].fields["bonusGameWay"], 1);
    // The paid reply says how many free spins are due, and the batch comes after the bonus game
    // with exactly that many boards.
    EXPECT_EQ(both[2].fields["boards"].size(), both[0].fields["scatterNum"].integer());
    EXPECT_FALSE(both[2].fields.has("bonusGameWay"));
}

// Stage 1 ends at a black pearl or the third pink one, and only the third pink one opens the big shells.
TEST(Dealers, TheShellsEndAtABlackOrAThirdPinkPearlAndASapphireDoubles) {
    for (const std::string name :
         {"shells-black", "shells-stage-2", "shells-sapphire", "bonus-big", "bonus-mega"}) {
        const Reply reply = forced(1004, name)[1];
        const Json result = reply.fields["result"];
        Coins win = 0;
        int pinks = 0;
        const std::vector<Json> picks = result["winStage1s"].items();
        for (std::size_t pick = 0; pick < picks.size(); ++pick) {
            const int type = picks[pick]["type"].integer();
            // A sapphire doubles all that was won up to then, so the order of the picks matters:
            // 100, 50 and a sapphire make 300, but with the sapphire in second place it would be
            // 250.
            win = type == 4 ? 2 * win : win + picks[pick]["bet"].int64();
            pinks += type == 2;
            // Holds in both directions: a black pearl or the third pink one must be the last pick,
            // and no other pick may be.
            EXPECT_EQ(type == 3 || pinks == 3, pick + 1 == picks.size()) << name;
        }
        EXPECT_EQ(picks.size() + result["saStage1s"].size(), 15) << name;
        // One of the three big shells is opened and the other two are shown afterwards; without
        // the third pink pearl both lists are empty.
        EXPECT_EQ(result["winStage2s"].size(), pinks == 3 ? 1 : 0) << name;
        EXPECT_EQ(result["saStage2s"].size(), pinks == 3 ? 2 : 0) << name;
        if (pinks == 3) {
            const Json big = result["winStage2s"][0];
            // A sapphire among the big shells doubles the total of the first stage as well.
            win = big["type"] == 4 ? 2 * win : win + big["bet"].int64();
        }
        // The shells' amounts already include the bet, so they are not multiplied by it here.
        EXPECT_EQ(result["totalWin"], win) << name;
        EXPECT_EQ(reply.win, win) << name;
        EXPECT_EQ(reply.fields["bigWin"], name == "bonus-big" ? 1 : name == "bonus-mega" ? 2 : 0) << name;
    }
    EXPECT_EQ(forced(1004, "shells-stage-2")[1].fields["result"]["winStage2s"].size(), 1);
    EXPECT_EQ(forced(1004, "shells-black")[1].fields["result"]["winStage2s"].size(), 0);

    const Json whirl = forced(1004, "whirl")[0].fields;
    EXPECT_EQ(whirl["spinResult"]["isRestEle"], 1);
    EXPECT_EQ(whirl["dhWildPos"].size(), 3);
    for (const Json& cell : whirl["dhWildPos"].items()) EXPECT_EQ(shownAt(whirl["board"], cell), "110401");
    const Json none = forced(1004, "whirl-no-cells")[0].fields;
    EXPECT_EQ(none["spinResult"]["isRestEle"], 1);
    // With no cells to name, the field is left out altogether.
    EXPECT_FALSE(none.has("dhWildPos"));

    // The last reel of the bonus stays empty.
    const Json nearMiss = forced(1004, "near-miss")[0].fields;
    EXPECT_FALSE(nearMiss.has("bonusGameWay"));
    EXPECT_EQ(countOn(Json::array({nearMiss["board"][4]}), "160401"), 0);
    EXPECT_GT(countOn(Json::array({nearMiss["board"][0]}), "160401"), 0);
}

// The refill names its wilds inside the result, and each sector of the wheel pays the prize that it shows.
TEST(Dealers, Theme1012RefillsInsideTheResultAndPaysEachSectorsPrize) {
    const Json refill = forced(1012, "refill")[0].fields;
    const Json result = refill["spinResult"];
    EXPECT_EQ(result["isRestEle"], 1);
    EXPECT_FALSE(refill.has("dhWildPos"));
    ASSERT_EQ(result["dhWildPos"].size(), 3);
    for (const Json& cell : result["dhWildPos"].items()) EXPECT_EQ(shownAt(refill["board"], cell), "111201");
    const Json none = forced(1012, "refill-no-cells")[0].fields["spinResult"];
    EXPECT_EQ(none["isRestEle"], 1);
    EXPECT_EQ(none["dhWildPos"].size(), 0);

    // Prizes at a bet of one, in the order of the sectors: the second pays 32000 * 5 = 160000.
    const Coins prizes[] = {3000, 32000, 2500, 4000, 2000, 16000, 1500, 1000, 8000};
    for (int sector = 1; sector <= 9; ++sector) {
        SCOPED_TRACE(sector);
        // The wheel is the scenario's last reply.
        const Json award = forced(1012, "sector-" + std::to_string(sector)).back().fields["result"];
        EXPECT_EQ(award["winBonusAward"]["betNum"].int64(), prizes[sector - 1]);
        EXPECT_EQ(award["winTotleBet"].int64(), prizes[sector - 1] * betNum);
    }
    EXPECT_GE(forced(1012, "wheel-big").back().fields["bigWin"].integer(), 1);
}

// Tiles are turned until the first lion, and the fourteen hold what the picks and the rest show.
TEST(Dealers, TheTilesEndAtTheFirstLionAndAddUpToTheWin) {
    for (const std::string name :
         {"bonus", "bonus-big", "bonus-mega", "tiles-first-pick", "bonus-half-visible"}) {
        const Replies replies = forced(1009, name);
        const Json result = replies[1].fields["result"];
        const std::vector<Json> picks = result["winAwards"].items();
        Coins win = 0;
        for (std::size_t pick = 0; pick < picks.size(); ++pick) {
            // Type 2 is the lion; it must be the last tile turned and may not appear before.
            EXPECT_EQ(picks[pick]["type"] == 2, pick + 1 == picks.size()) << name;
            // Each tile lists its value both at a bet of one and at the actual bet, and the win
            // adds up the latter.
            EXPECT_EQ(picks[pick]["winBetNum"], picks[pick]["betNum"].int64() * betNum) << name;
            win += picks[pick]["winBetNum"].int64();
        }
        EXPECT_EQ(picks.size() + result["awards"].size(), 14) << name;
        EXPECT_EQ(result["winTotleBet"], win) << name;
        EXPECT_EQ(replies[1].win, win) << name;
        EXPECT_EQ(replies[1].fields["bigWin"], name == "bonus-big"    ? 1
                                               : name == "bonus-mega" ? 2
                                                                      : 0)
            << name;
    }
    EXPECT_EQ(forced(1009, "tiles-first-pick")[1].fields["result"]["winAwards"].size(), 1);

    const Json camera = forced(1009, "random-wild")[0].fields;
    EXPECT_EQ(camera["dhWildPos"].size(), 3);
    for (const Json& cell : camera["dhWildPos"].items()) EXPECT_EQ(shownAt(camera["board"], cell), "110901");

    // Both feature symbols are two cells tall, and may show only one half.
    const auto cut = [](const Json& board, const std::string& id) {
        return std::ranges::any_of(board.items(), [&](const Json& column) {
            return column[0] == Json(id + "_1") || column[3] == Json(id + "_2");
        });
    };
    EXPECT_TRUE(cut(forced(1009, "bonus-half-visible")[0].fields["board"], "160901"));
    EXPECT_TRUE(cut(forced(1009, "free-half-visible")[0].fields["board"], "190901"));

    const Json withBig = forced(1009, "bonus-with-big")[0].fields;
    EXPECT_EQ(withBig["bigWin"], 1);
    EXPECT_TRUE(withBig.has("bonusGameWay"));
    const Json nearMiss = forced(1009, "near-miss")[0].fields;
    EXPECT_FALSE(nearMiss.has("bonusGameWay"));
    // Both halves are counted, since countOn() compares whole entries and either half would put
    // the bonus on the reel.
    EXPECT_EQ(countOn(Json::array({nearMiss["board"][3]}), "160901_1") +
                  countOn(Json::array({nearMiss["board"][3]}), "160901_2"),
              0);
}

// The picks end at the exit or after the fourteenth jar, and what the jars left show may run short of them.
TEST(Dealers, TheJarsEndAtTheExitOrAfterAllFourteenAndAddUpToTheTotal) {
    for (const std::string name :
         {"jar-exit", "all-jars", "short-awards", "bonus", "bonus-big", "bonus-mega"}) {
        SCOPED_TRACE(name);
        const Reply reply = forced(1014, name)[1];
        const Json result = reply.fields["result"];
        const std::vector<Json> picks = result["winAwards"].items();
        Coins score = 0;
        int exits = 0;
        for (const Json& pick : picks) {
            exits += pick["type"] == 2;
            // A jar's win is more than its plain value, so the total has to be built from
            // "winBetNum" and not from "betNum".
            EXPECT_GT(pick["winBetNum"].int64(), pick["betNum"].int64());
            score += pick["winBetNum"].int64();
        }
        const bool endsAtExit = picks.back()["type"] == 2;
        // An exit can only be the last pick: one earlier would make the count differ from what the
        // end of the list says.
        EXPECT_EQ(exits, endsAtExit ? 1 : 0);
        EXPECT_TRUE(endsAtExit || picks.size() == 14);
        if (name == "jar-exit") {
            EXPECT_TRUE(endsAtExit);
        } else if (name == "all-jars") {
            EXPECT_FALSE(endsAtExit);
        }
        // An exit at the sixth pick leaves eight jars. The usual reply lists all eight, and
        // "short-awards" lists fewer.
        const std::size_t left = 14 - picks.size();
        if (name == "short-awards") {
            EXPECT_LT(result["awards"].size(), left);
        } else if (name == "jar-exit") {
            EXPECT_EQ(result["awards"].size(), left);
        }
        // Unlike the tiles of theme 1009, the jars' amounts do not include the bet yet.
        EXPECT_EQ(result["winTotleBet"], score * betNum);
        EXPECT_EQ(reply.win, score * betNum);
        if (name.starts_with("bonus")) {
            EXPECT_EQ(reply.fields["bigWin"], name == "bonus-big" ? 1 : name == "bonus-mega" ? 2 : 0);
        }
    }

    // The bonus on reels 2 and 3 keeps the player waiting, and reel 4 has none.
    const Json nearMiss = forced(1014, "near-miss")[0].fields;
    EXPECT_FALSE(nearMiss.has("bonusGameWay"));
    EXPECT_EQ(countOn(Json::array({nearMiss["board"][3]}), "161401"), 0);
    // The two reels are counted together and must hold at least two between them.
    EXPECT_GT(countOn(Json::array({nearMiss["board"][1], nearMiss["board"][2]}), "161401"), 1);
}

// A kind is matched when its marks are full, and pays its prize; picks that run out first pay nothing. The
// twenty castles hold what the picks and the rest show.
TEST(Dealers, TheCrusherPaysTheKindWhoseMarksFillFirst) {
    const Json& crusher = dealerOf(1015).rules.file["crusher"];
    for (const std::string name : {"bonus", "bonus-big", "bonus-mega", "crusher-coin", "crusher-zero"}) {
        SCOPED_TRACE(name);
        const Reply reply = forced(1015, name)[1];
        const Json result = reply.fields["result"];
        const std::vector<int> open = integers(result["openPicsType"]);
        // `marks` counts the opened pictures only; `shown` goes on to include those left closed.
        std::map<int, int> marks, shown;
        int matched = 0;
        for (std::size_t pick = 0; pick < open.size(); ++pick) {
            ++shown[open[pick]];
            // The kind's marks are full with this pick, so it must also be the last one. That
            // rules out a second match.
            if (++marks[open[pick]] == crusher["marks"][std::to_string(open[pick])].integer()) {
                EXPECT_EQ(pick + 1, open.size()) << "a matched kind ends the game";
                matched = open[pick];
            }
        }
        for (const int kind : integers(result["leftPicsType"])) ++shown[kind];
        // Opened and closed pictures together must hold each kind exactly as often as the rules
        // say.
        for (const auto& [kind, count] : crusher["tiles"].members())
            EXPECT_EQ(shown[std::stoi(kind)], count.integer()) << kind;
        EXPECT_EQ(open.size() + result["leftPicsType"].size(), 20);

        // No match leaves `matched` at 0, and the prize is then 0 however many pictures were
        // opened.
        const Coins winBet = matched ? crusher["prizes"][std::to_string(matched)].integer() : 0;
        EXPECT_EQ(result["winBet"], winBet);
        EXPECT_EQ(result["winTotalBet"], winBet * betNum);
        EXPECT_EQ(reply.win, winBet * betNum);
        if (name == "crusher-coin") {
            // The coin is kind 1.
            EXPECT_EQ(matched, 1);
        } else if (name == "crusher-zero") {
            EXPECT_EQ(matched, 0);
        }
    }

    const Json sun = forced(1015, "random-wild")[0].fields;
    EXPECT_GT(sun["dhWildPos"].size(), 0);
    for (const Json& cell : sun["dhWildPos"].items()) EXPECT_EQ(shownAt(sun["board"], cell), "111501");

    // The bonus on reels 1 and 3 keeps the player waiting, and reel 5 has none.
    const Json nearMiss = forced(1015, "near-miss")[0].fields;
    EXPECT_FALSE(nearMiss.has("bonusGameWay"));
    EXPECT_EQ(countOn(Json::array({nearMiss["board"][4]}), "161501"), 0);
    EXPECT_GT(countOn(Json::array({nearMiss["board"][0]}), "161501"), 0);
    EXPECT_GT(countOn(Json::array({nearMiss["board"][2]}), "161501"), 0);
}

TEST(Dealers, EveryArrowHasAHitAndEveryOtherTargetAValue) {
    for (const std::string name : {"bonus", "bonus-extra-arrows"}) {
        const Json result = forced(1022, name)[1].fields["result"];
        int arrows = result["winSt1"]["betNum"].integer(), score = 0;
        for (const Json& hit : result["winSt2"].items()) {
            // Each hit uses up an arrow. A value below 10 adds arrows and any other adds to the
            // score: two arrows with hits of 50, 1 and 20 go 1, 1, 0 and score 70.
            ASSERT_GT(arrows--, 0);
            (hit["betNum"].integer() < 10 ? arrows : score) += hit["betNum"].integer();
        }
        // No arrow may be left over, including those that were won on the way.
        EXPECT_EQ(arrows, 0);
        EXPECT_EQ(result["winSt2"].size() + result["awardSt2s"].size(), 16);
        EXPECT_EQ(result["winTotleBet"], score * betNum);
    }
}

TEST(Dealers, AChainKeepsItsCellsAndBonusSymbolsAndPaysAtItsEnd) {
    const Replies replies = forced(1022, "chain-bonus");
    ASSERT_EQ(replies.size(), 4);
    const Json end = replies[2].fields;
    // The first two replies are steps of the chain, the third is its end, and the fourth follows
    // from the bonus.
    for (const Reply& step : {replies[0], replies[1]}) {
        EXPECT_EQ(step.fields["conSpin"], 1);
        EXPECT_EQ(step.win, 0);
        EXPECT_FALSE(step.fields.has("bonusGameWay"));
        // Three bonus symbols already lie on the board, but the bonus is announced only when the
        // chain ends.
        EXPECT_GE(countOn(step.fields["board"], "162201"), 3);
        for (const Json& line : step.fields["spinResult"]["spinWins"].items()) {
            for (int column = 0; column < line["winLineNum"].integer(); ++column) {
                // The text takes four characters per column, the third being the row counted from
                // 1. For the second column that is character 6, and '3' there means row index 2.
                const int row = line["winLineWay"].text()[4 * column + 2] - '1';
                // Compared with the final board, so a cell that won in any step must have stayed
                // until the end.
                EXPECT_EQ(end["board"][column][row], step.fields["board"][column][row]);
            }
        }
    }
    EXPECT_EQ(end["conSpin"], 0);
    EXPECT_TRUE(end.has("bonusGameWay"));
    EXPECT_GT(replies[2].win, 0);
}

TEST(Dealers, TheMeterAwardsFreeSpinsThatCountDownAndCanGrow) {
    const auto countdown = [](const std::string& name) {
        std::vector<int> left;
        // Steps that continue a chain are skipped, which leaves one number for each completed
        // spin.
        for (const Reply& reply : forced(1022, name))
            if (reply.fields["conSpin"] == 0) left.push_back(reply.fields["scatterNum"].integer());
        return left;
    };
    EXPECT_THAT(countdown("free"), testing::ElementsAre(3, 2, 1, 0));
    // The second spin uses one and brings three more, so 3 becomes 5 instead of 2.
    EXPECT_THAT(countdown("free-more"), testing::ElementsAre(3, 5, 4, 3, 2, 1, 0));
    for (const auto& [name, power, award] :
         {std::tuple{"free", 6, 3}, {"free-10", 7, 10}, {"free-30", 8, 30}}) {
        const Replies replies = forced(1022, name);
        const auto firstFree = std::ranges::find(replies, Ask::freeSpins, &Reply::ask);
        // Counted back from the first free spin: two replies before it is the last lock step, and
        // one before it is the chain's end that grants the spins.
        EXPECT_EQ(firstFree[-2].fields["engNum"], power) << "only a lock step lights the meter";
        EXPECT_EQ(firstFree[-1].fields["scatterNum"], award);
        EXPECT_EQ(firstFree->win, 0) << "the client adds the round's total to this reply's coins";
    }
}

TEST(Dealers, TheEnergyBarRisesFromSpinToSpinUntilTheAppleGamePaysThePoolAndEmptiesIt) {
    const Dealer& dealer = dealerOf(1026);
    const Json& rules = dealer.rules.file;
    const int step = rules["energyPerBonus"].integer(), base = rules["pool"].integer();
    Random random(11);
    // Must live through all the rounds, because the bar and the pool are carried from one spin to
    // the next in it.
    Json kept;  // the player's
    // These follow the dealer's state independently, so that every reply can be compared with what
    // the earlier boards add up to.
    int energy = 0, pool = base, games = 0, waits = 0;
    for (int spin = 0; spin < 3000; ++spin) {
        Round round = dealer.deal(random);
        dealer.carryOn(round, kept, random);
        const Replies replies = dealer.replies(round, betNum);
        const Json& paid = replies.front().fields;
        // A spin that brings free spins does not charge the bar. Otherwise each symbol adds one
        // step up to the limit: with a step of 5, three symbols raise 90 to 100, not 105.
        if (!paid.has("scatterPos")) energy = std::min(100, energy + step * countOn(paid["board"], "162601"));
        for (const Reply& reply : replies) {
            if (reply.ask == Ask::bonusGame) continue;
            ASSERT_EQ(reply.fields["engNum"], energy) << "spin " << spin;
            // The reply shows the pool before this round's share goes in, so the share is added
            // only after the check.
            ASSERT_EQ(reply.fields["poolBet"].int64(), Coins{pool} * betNum);
        }
        if (!round.bonus) {
            waits += energy == 100;  // a full bar waits for a spin that brings no other show
            pool += rules["poolShare"].integer();
            continue;
        }
        ASSERT_EQ(energy, 100);
        const Json& result = replies[1].fields["result"];
        int multiplier = 0;
        for (const Json& card : result["winCards"].items()) multiplier += card["num"].integer();
        // The cards' numbers are added together and then multiply the pool: cards of 2 and 3 pay
        // five times the pool at the bet.
        EXPECT_EQ(result["winTotleBet"].int64(), Coins{multiplier} * pool * betNum);
        EXPECT_EQ(replies[1].win, result["winTotleBet"].int64());
        // Both start over after the apple game, and the next round's replies must show it.
        energy = 0, pool = base, ++games;
    }
    // Makes sure that the game's branch has run often enough to mean something.
    EXPECT_GE(games, 5);
    // On average, a full bar may wait less than one spin for its game.
    EXPECT_LT(waits, games);
}

TEST(Dealers, TheOrchardsFreeSpinsKeepTheirStickyWildsAndCountDownFromEachReply) {
    for (const std::string name : {"free", "free-more"}) {
        SCOPED_TRACE(name);
        const Replies replies = forced(1026, name);
        const Json& trigger = replies.front().fields;
        // The positions that the trigger names must be wild in every free spin after it, so the
        // list is carried along.
        Json locks = trigger["lockPoses"];
        int left = trigger["scatterNum"].integer(), raises = 0;
        for (auto reply = replies.begin() + 1; reply != replies.end(); ++reply) {
            const Json& fields = reply->fields;
            ASSERT_EQ(reply->ask, Ask::freeSpins);
            // The wilds locked so far stand on the board; new ones still show the scatter that they replace.
            for (const Json& lock : locks.items()) EXPECT_EQ(shownAt(fields["board"], lock), "112601");
            // A raise gives the new list of wilds in full. The spin counts down as usual and then
            // adds the extra ones: with 5 left and 3 extra, the reply says 7.
            if (fields.has("lockPoses")) {
                EXPECT_GT(fields["lockPoses"].size(), locks.size()) << "a raise only adds wilds";
                EXPECT_EQ(fields["scatterNum"],
                          left - 1 + dealerOf(1026).rules.file["extraFreeSpins"].integer());
                // The new positions are required only from the next reply on.
                locks = fields["lockPoses"], ++raises;
            } else {
                EXPECT_EQ(fields["scatterNum"], left - 1);
            }
            left = fields["scatterNum"].integer();
        }
        EXPECT_EQ(left, 0);
        // Raises must come in "free-more" and may not come in the plain scenario.
        EXPECT_EQ(raises > 0, name == "free-more");
    }
}

TEST(Dealers, TheApplesEndAtTheirEndCardAndTheFreeTotalsFitTheirScenarios) {
    const Dealer& dealer = dealerOf(1026);
    for (const int end : {3, 30}) {
        const Json result = forced(1026, fmt::format("apples-{}", end))[1].fields["result"];
        const std::vector<Json> won = result["winCards"].items();
        // Type 2 is the end card. It closes the game and carries a number of its own, which the
        // scenario names.
        EXPECT_EQ(won.back()["cardType"], 2);
        EXPECT_EQ(won.back()["num"], end);
        for (std::size_t k = 0; k + 1 < won.size(); ++k) EXPECT_EQ(won[k]["cardType"], 1);
        // Opened and unopened cards are ten together.
        EXPECT_EQ(won.size() + result["leftCards"].size(), 10);
    }
    EXPECT_EQ(forced(1026, "apples-big")[1].fields["bigWin"], 1);
    for (const auto& [name, least, below] : {std::tuple{"free-5x", 5, 10}, {"free-10x", 10, 15}}) {
        const Replies replies = forced(1026, name);
        // The paid spin's own win is taken out, which leaves the free spins' total to compare with
        // the whole bet. For "free-5x" it must be at least 5 and less than 10 times that bet.
        const Coins total = totalWin(replies) - replies.front().win,
                    bet = Coins{dealer.rules.baseBet} * betNum;
        EXPECT_GE(total, least * bet) << name;
        EXPECT_LT(total, below * bet) << name;
    }
}

}  // namespace
}  // namespace practice::test
