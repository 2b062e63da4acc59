/*
 * Turns replies, boards and prizes into the JSON that the client reads. Reply::deliver also
 * changes the account, so a second call would grant the experience again; the describe functions
 * only convert.
 */
#include "server/slots/Reply.h"

#include <fmt/format.h>

#include "server/world/Levels.h"

namespace practice {

Json Reply::deliver(Account& player) const {
    // The extra point of experience below goes with this step, to tip the player over the brink.
    // Slots::payAbandonedRound repeats the pair for replies never sent, so the two must change
    // together.
    if (levelsUp) bringToBrinkOfLevel(player);
    Json param = fields;
    param.set("levelAward", gainExp(player, exp + (levelsUp ? 1 : 0)));
    describeProgress(player, param);
    // With 1000 coins and 200 shown later the reply names 800, while the account keeps its 1000.
    if (shownLater > 0) param.set("coin", param["coin"].int64() - shownLater);
    return param;
}

Coins totalWin(const Replies& replies) {
    Coins total = 0;
    for (const Reply& reply : replies) total += reply.win;
    return total;
}

Json describe(const Board& board) {
    std::vector<std::vector<std::string>> columns(board.columns);
    for (const Cell cell : board.cells()) {
        const Face& face = board[cell];
        // Symbol 5 is written "5" where its part is 0, and "5_2" for part 2.
        columns[cell.column - 1].push_back(face.part ? fmt::format("{}_{}", face.symbol, face.part)
                                                     : std::to_string(face.symbol));
    }
    return columns;
}

Json describe(const std::vector<Cell>& cells) {
    Json list = Json::array();
    for (const Cell cell : cells) list.push(Json::object({{"posCol", cell.column}, {"posRow", cell.row}}));
    return list;
}

Json describe(WinSize size) {
    return size == WinSize::mega ? 2 : size == WinSize::big ? 1 : 0;
}

Json describeAward(int value) {
    return Json::object({{"betNum", value}});
}

Json describeAwards(const std::vector<int>& values) {
    Json list = Json::array();
    for (const int value : values) list.push(describeAward(value));
    return list;
}

}  // namespace practice
