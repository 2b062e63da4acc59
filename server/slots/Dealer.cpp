/*
 * Holds what the themes share: loading the rules, building both sets of reels, changing boards and
 * turning results into replies. Wins are kept for a single bet unit and multiplied by the bet
 * number only when a reply is written.
 */
#include "server/slots/Dealer.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {

Dealer::Dealer(int theme)
    : theme(theme),
      rules(Json::parse(rulesText(theme)).value()),
      reels_(rules),
      freeReels_(rules, rules.file["freeStrips"]) {}

Json Dealer::describeTable() const {
    return Json::object({{"baseBet", rules.baseBet}, {"bets", rules.bets}, {"lineNum", rules.lineCount()}});
}

std::vector<Cell> Dealer::layWilds(Board& board, int count, Random& random) const {
    std::vector<Cell> cells = board.cells();
    std::erase_if(cells, [&](Cell cell) { return !isPlain(board[cell].symbol) || board[cell].part; });
    random.shuffle(cells);
    // With fewer plain cells than asked for, all of them turn wild: a count of 5 on 3 such cells
    // lays 3. The count must not be negative, as it is compared unsigned.
    cells.resize(std::min<std::size_t>(count, cells.size()));
    for (const Cell cell : cells) board[cell] = {rules.wild};
    return cells;
}

void Dealer::seed(Board& board, Random& random) {
    // From a cell of the first column that a line may begin on; a tall symbol stays whole.
    const auto spreadable = [&](Cell cell) { return isPlain(board[cell].symbol) && !board[cell].part; };
    std::vector<Cell> sources;
    for (int row = 1; row <= board.rows; ++row)
        if (spreadable({1, row})) sources.push_back({1, row});
    if (sources.empty()) return;
    const Face face = board[random.pick(sources)];
    // Drawn once for the whole board: at 2 about half of the plain cells change, at 4 about a
    // quarter.
    const int sparseness = random.between(2, 4);
    for (const Cell cell : board.cells())
        if (spreadable(cell) && random.oneIn(sparseness)) board[cell] = face;
}

Json Dealer::describeResult(const Spin& spin, int betNum) const {
    Json wins = Json::array();
    for (const LineWin& win : spin.lines) {
        std::string way;
        for (int column = 1; column <= rules.columns; ++column)
            way += fmt::format("{}{}_{}", column > 1 ? "," : "", column, rules.cellOn(win.line, column).row);
        wins.push(Json::object({{"winLineWay", way}, {"winLineNum", win.length}}));
    }
    return Json::object({{"winTotal", Coins{spin.win} * betNum}, {"spinWins", wins}});
}

void Dealer::add(Scenario scenario) {
    // A replaced scenario keeps its place in the list, so a theme can redefine a usual one without
    // changing the order.
    const auto found = std::ranges::find(scenarios_, scenario.name, &Scenario::name);
    if (found == scenarios_.end()) {
        scenarios_.push_back(std::move(scenario));
    } else {
        *found = std::move(scenario);
    }
}

Reply Dealer::spinReply(Ask ask, const Spin& spin, int betNum) const {
    return {ask, Coins{spin.win} * betNum,
            Json::object({{"board", describe(spin.board)},
                          {"spinResult", describeResult(spin, betNum)},
                          {"bigWin", describe(rules.sizeOf(spin.win))}})};
}

Reply Dealer::bonusReply(const Bonus& bonus, int betNum) const {
    const Coins total = Coins{bonus.win} * betNum;
    // The size is judged before the bet counts: a win of 30 at bet number 10 pays 300 but is sized
    // as 30.
    return {Ask::bonusGame, total,
            Json::object(
                {{"result", describeBonus(bonus, total)}, {"bigWin", describe(rules.sizeOf(bonus.win))}})};
}

}  // namespace practice
