// The server's answer to a spin, read once at the edge. Every parse throws JsonError.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "app/layer/play/ExpBar.h"
#include "app/machine/Repeats.h"
#include "app/publicdata/GameData.h"
#include "platform/reels/Board.h"

namespace glim {

constexpr int paidSpinAct = 2;
constexpr int bonusGameAct = 3;

enum class BigWinClass { none, big, mega };

BigWinClass parseBigWin(const Json& json);
// An amount of coins or experience, which is never negative.
Coins parseAmount(const Json& json);
// From the fields `level`, `exp` and `needExp`.
Experience parseExperience(const Json& param);

// The places that a list names, in its order, only those that `on` takes, and each once unless repeats are
// kept; never more than `count`, the number of places that there are, however long the list. Throws
// JsonError.
template <class Read, class On>
auto parsePlaces(const Json& list, int count, Read read, On on, Repeats repeats = Repeats::dropped) {
    std::vector<std::invoke_result_t<Read, const Json&>> places;
    for (const Json& entry : list.items()) {
        if (std::ssize(places) >= count) break;
        const auto place = read(entry);
        const bool again = std::ranges::find(places, place) != places.end();
        if (on(place) && (!again || repeats == Repeats::kept)) places.push_back(place);
    }
    return places;
}

// A list of {posCol, posRow}: the cells of the board that it names.
std::vector<Cell> parseCells(const Json& list, const Board& board, Repeats repeats = Repeats::dropped);

struct WinLine {
    std::vector<Cell> winLineWay;  // one for each column
    int winLineNum = 0;            // how many of them won, from the left

    // A line that leaves the board is left out.
    static std::vector<WinLine> parseAll(const Json& list, const Board& board);
    std::span<const Cell> winningCells() const { return std::span(winLineWay).first(winLineNum); }
};

// What one turn of the reels comes to.
struct Outcome {
    Board board;
    std::vector<WinLine> lines;
    Coins win = 0;
    std::vector<Cell> dhWildPos;  // the cells that an event turns wild
    Json result;                  // its "spinResult", for the fields of a theme's own

    // A board with its result {winTotal, spinWins}, and the cells of its event. Throws JsonError.
    static Outcome parse(const Json& board, const Json& result, const Json& wilds, int columns, int rows,
                         Repeats wildRepeats = Repeats::dropped);
    bool onWinLine(Cell cell) const;
};

struct SpinReply {
    int act = paidSpinAct;
    Coins coin = 0;  // the balance after it, the level award included
    Experience experience;
    Coins levelAward = 0;
    BigWinClass bigWin = BigWinClass::none;
    std::optional<int> bonusGameWay;
    int scatterNum = 0;
    std::vector<Outcome> spins;                      // one, or a whole batch of free spins; never none
    Coins totalWinBet = 0;                           // of a batch
    std::optional<UnfinishedRound> unfinishedRound;  // that the balance includes, its level award in ours
    Json param;                                      // for the fields of a theme's own

    static SpinReply parse(const Json& message, int columns, int rows,
                           Repeats wildRepeats = Repeats::dropped);
};

}  // namespace glim
