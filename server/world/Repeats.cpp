#include "server/world/Repeats.h"

#include "server/world/Transactions.h"

namespace practice {
namespace {

std::optional<int> askNumOf(const Request& request) {
    const Json& number = request.param["askNum"];
    if (number.isNull()) return std::nullopt;
    return number.integer();
}

}  // namespace

Repeats::Repeats(Transactions& transactions) {
    // A request that is undone was never answered.
    transactions.track(last_);
}

std::optional<Json> Repeats::replyTo(const Account& player, const Route& route,
                                     const Request& request) const {
    const std::optional<int> askNum = askNumOf(request);
    // A paid spin is never asked again: the next one is a new round.
    if (!askNum || *askNum == 0) return std::nullopt;
    const auto found = last_.find(player.uid);
    if (found == last_.end()) return std::nullopt;
    const Answered& answered = found->second;
    if (answered.route != route || answered.mapId != request.mapId || answered.askNum != *askNum)
        return std::nullopt;
    return answered.reply;
}

void Repeats::remember(const Account& player, const Route& route, const Request& request, const Json& reply) {
    if (const std::optional<int> askNum = askNumOf(request))
        last_[player.uid] = {route, request.mapId, *askNum, reply};
}

}  // namespace practice
