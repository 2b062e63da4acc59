/*
 * Turns the server's JSON for a basket event into an AddBoard, refusing a type outside 1 to 3
 * before it is cast.
 */
#include "app/theme1020/AddBoard.h"

namespace glim::theme1020 {

AddBoard AddBoard::parse(const Json& addBoard, const Board& board) {
    const int type = addBoard["addType"].integer();
    if (type < 1 || type > 3) throw JsonError("a basket with no outcome");
    AddBoard outcome{.addType = static_cast<Type>(type), .winTotal = parseAmount(addBoard["winTotal"])};
    // A multiplier leaves both of these fields empty.
    if (outcome.addType == Type::wild) {
        outcome.changeEle = CellString::parse(addBoard["changeEle"]);
        outcome.lines = WinLine::parseAll(addBoard["spinResult"]["spinWins"], board);
    }
    return outcome;
}

}  // namespace glim::theme1020
