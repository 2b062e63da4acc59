// The game server's replies to a spin, written out, for tests that play a theme against literal ones.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/core/Units.h"

namespace glim::test {

inline constexpr const char* noWin = R"({"winTotal":0,"spinWins":[]})";
// 100 on the top line, three of a kind.
inline constexpr const char* topLineWin =
    R"({"winTotal":100,"spinWins":[{"winLineWay":"1_1,2_1,3_1,4_1,5_1","winLineNum":3}]})";
// 20,000 on the top line of five reels, enough for a big win.
inline constexpr const char* bigTopLineWin =
    R"({"winTotal":20000,"spinWins":[{"winLineWay":"1_1,2_1,3_1,4_1,5_1","winLineNum":3}]})";

struct SpinReply {
    int act = 2;  // 2 a paid spin, 3 or 4 a batch of free spins
    Coins coin = 99'400;
    // A paid spin's board and result; or a batch's, one for each free spin.
    std::string board;
    std::string result = noWin;
    std::vector<std::string> boards;
    std::vector<std::string> results;  // a batch's missing ones win nothing
    Coins totalWinBet = 0;
    // Further members, each followed by a comma: "bonusGameWay":2,
    std::string fields;
    int bigWin = 0;
    int exp = 600;
    int level = 1;
    Coins levelAward = 0;

    std::string text() const {
        std::string spins;
        if (!boards.empty()) {
            std::string listed, won;
            for (std::size_t i = 0; i < boards.size(); ++i) {
                listed += fmt::format("{}{}", i ? "," : "", boards[i]);
                won += fmt::format("{}{}", i ? "," : "", i < results.size() ? results[i] : noWin);
            }
            spins =
                fmt::format(R"("totalWinBet":{},"boards":[{}],"spinResults":[{}])", totalWinBet, listed, won);
        } else {
            spins = fmt::format(R"("board":{},"spinResult":{})", board, result);
        }
        return fmt::format(
            R"({{"msgid":"spin","statusCode":0,"act":{},"param":{{"coin":{},"exp":{},"level":{},)"
            R"("needExp":10000,"levelAward":{},"bigWin":{},{}{}}}}})",
            act, coin, exp, level, levelAward, bigWin, fields, spins);
    }
};

}  // namespace glim::test
