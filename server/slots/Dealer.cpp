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
    cells.resize(std::min<std::size_t>(count, cells.size()));
    for (const Cell cell : cells) board[cell] = {rules.wild};
    return cells;
}

void Dealer::seed(Board& board, Random& random) {
    if (!isPlain(board[{1, 1}].symbol)) return;
    const int sparseness = random.between(2, 4);
    for (const Cell cell : board.cells())
        if (isPlain(board[cell].symbol) && random.oneIn(sparseness)) board[cell] = board[{1, 1}];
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
    return {Ask::bonusGame, total,
            Json::object(
                {{"result", describeBonus(bonus, total)}, {"bigWin", describe(rules.sizeOf(bonus.win))}})};
}

}  // namespace practice
