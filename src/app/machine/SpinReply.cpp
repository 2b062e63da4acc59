/*
 * Turns the server's JSON answer to a spin into a SpinReply holding one or more outcomes. Each
 * outcome's board is parsed first, because its win lines and wild cells are checked against it.
 * Negative amounts and a batch without spins throw JsonError, while a malformed win line is just
 * left out.
 */
#include "app/machine/SpinReply.h"

namespace glim {

Outcome Outcome::parse(const Json& boardJson, const Json& result, const Json& wilds, int columns, int rows,
                       Repeats wildRepeats) {
    Board board = Board::parse(boardJson, columns, rows);
    auto lines = WinLine::parseAll(result["spinWins"], board);
    auto cells = parseCells(wilds, board, wildRepeats);
    // The board is moved only here, after the lines and cells have been checked against it.
    return {std::move(board), std::move(lines), parseAmount(result["winTotal"]), std::move(cells), result};
}

BigWinClass parseBigWin(const Json& json) {
    const int code = json.integer(0);
    // Code 2 is mega, and every other positive code, 1 or 3 alike, counts as big.
    return code <= 0 ? BigWinClass::none : code == 2 ? BigWinClass::mega : BigWinClass::big;
}

Coins parseAmount(const Json& json) {
    if (json.int64() < 0) throw JsonError("an amount is negative");
    return json.int64();
}

Experience parseExperience(const Json& param) {
    return {param["level"].integer(), parseAmount(param["exp"]), parseAmount(param["needExp"])};
}

std::vector<Cell> parseCells(const Json& list, const Board& board, Repeats repeats) {
    return parsePlaces(
        list, board.columns() * board.rows(),
        [](const Json& pos) {
            return Cell{pos["posCol"].integer(), pos["posRow"].integer()};
        },
        [&](Cell cell) { return board.contains(cell); }, repeats);
}

std::vector<WinLine> WinLine::parseAll(const Json& list, const Board& board) {
    std::vector<WinLine> lines;
    for (const Json& entry : list.items()) {
        const std::string way = entry["winLineWay"].text();  // "1_1,2_3,3_1,4_3,5_1"
        // A kept line has exactly one cell per column, so the clamped count never exceeds its way.
        WinLine line{.winLineNum = std::clamp(entry["winLineNum"].integer(), 0, board.columns())};
        // Each cell takes four characters, with single digits at `at` and `at + 2`. The 19
        // characters of the sample are read at 0, 4, 8, 12 and 16; the last cell needs no comma
        // after it.
        for (std::size_t at = 0; at + 2 < way.size() && std::ssize(line.winLineWay) < board.columns();
             at += 4) {
            const Cell cell{way[at] - '0', way[at + 2] - '0'};
            if (!board.contains(cell)) break;
            line.winLineWay.push_back(cell);
        }
        // A way that is too short, or broken off at a cell outside the board, is dropped whole.
        if (std::ssize(line.winLineWay) == board.columns()) lines.push_back(std::move(line));
    }
    return lines;
}

bool Outcome::onWinLine(Cell cell) const {
    return std::ranges::any_of(
        lines, [cell](const WinLine& line) { return std::ranges::count(line.winningCells(), cell) > 0; });
}

SpinReply SpinReply::parse(const Json& message, int columns, int rows, Repeats wildRepeats) {
    const Json param = message["param"];
    SpinReply reply{.act = message["act"].integer(),
                    .coin = parseAmount(param["coin"]),
                    .experience = parseExperience(param),
                    .levelAward = std::max<Coins>(0, param["levelAward"].int64(0)),
                    .bigWin = parseBigWin(param["bigWin"]),
                    .scatterNum = std::max(0, param["scatterNum"].integer(0)),
                    .unfinishedRound = UnfinishedRound::parse(param),
                    .param = param};
    // A value that is present but not a number still sets the way, to 0.
    if (const Json way = param["bonusGameWay"]; !way.isNull())
        reply.bonusGameWay = way.isNumber() ? way.integer() : 0;

    // A paid spin is read from the single board even if the reply also has `boards`.
    if (reply.act == paidSpinAct || !param.has("boards")) {
        reply.spins = {Outcome::parse(param["board"], param["spinResult"], param["dhWildPos"], columns, rows,
                                      wildRepeats)};
        return reply;
    }
    const Json boards = param["boards"], results = param["spinResults"];
    // Boards and results pair by index, and a surplus on either side is ignored: 10 boards with 8
    // results give 8 spins.
    for (std::size_t i = 0; i < std::min(boards.size(), results.size()); ++i) {
        reply.spins.push_back(
            Outcome::parse(boards[i], results[i], results[i]["dhWildPos"], columns, rows, wildRepeats));
    }
    if (reply.spins.empty()) throw JsonError("a batch without spins");
    reply.totalWinBet = parseAmount(param["totalWinBet"]);
    return reply;
}

}  // namespace glim
