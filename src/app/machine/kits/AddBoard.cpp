/*
 * Reads the server's added pick out of a spin's reply and works out which two types were not
 * dealt. A type without a look yields no pick, but its award is still written into the reply's
 * first spin.
 */
#include "app/machine/kits/AddBoard.h"

namespace glim {

std::optional<AddBoard> AddBoard::read(SpinReply& reply) {
    const Json& addBoard = reply.param["addBoard"];
    if (reply.act != paidSpinAct || addBoard.isNull()) return {};

    const int type = addBoard["addType"].integer();
    Outcome& spin = reply.spins.front();
    AddBoard pick{static_cast<Type>(type)};
    const Json& result = addBoard["spinResult"];
    if (pick.addType == Type::wild) {
        pick.changeEle = CellString::parse(addBoard["changeEle"]);
        pick.lines = WinLine::parseAll(result["spinWins"], spin.board);
    }
    // A wild's award may stand only in the result of its changed board.
    pick.winTotal = parseAmount(addBoard.has("winTotal") ? addBoard["winTotal"] : result["winTotal"]);
    // The enum can hold an out-of-range number, so the check may wait until the award has been
    // read: type 4 sets the spin's win and returns nothing.
    if (type < 1 || type > 3) {
        spin.win = pick.winTotal;
        return {};
    }
    return pick;
}

// Relies on `addType` being one of the three, as `read` ensures, so that exactly two are left:
// `higherMultiple` gives `lowerMultiple` and `wild`.
std::array<AddBoard::Type, 2> AddBoard::others() const {
    std::array<Type, 2> rest{};
    int next = 0;
    for (const Type type : {Type::lowerMultiple, Type::higherMultiple, Type::wild})
        if (type != addType) rest[next++] = type;
    return rest;
}

}  // namespace glim
