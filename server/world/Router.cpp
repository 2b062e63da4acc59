/*
 * Takes frames from connections, finds the handler for each by its route, and queues what goes
 * back. receive() parses a frame and runs answer() in a transaction; answer() finds the player,
 * looks for a repeat, and otherwise calls the handler and the decorators and saves the account.
 * Replies and pushes wait in one queue until takeOutgoing() empties it. The players that answer()
 * notes for their connections are the ones that push() and broadcast() reach.
 */
#include "server/world/Router.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "server/world/Accounts.h"
#include "server/world/Repeats.h"
#include "server/world/Transactions.h"

namespace practice {
namespace {

std::string frameOf(const std::string& msgid, int act, Status status, const Json& param) {
    const Json message = Json::object({{"msgid", msgid},
                                       {"act", act},
                                       {"statusCode", static_cast<int>(status)},
                                       {"param", param.isNull() ? Json::object() : param}});
    // "#" ends a frame. JSON allows it only inside a text, where the escape means the same.
    std::string frame;
    for (const char letter : message.dump()) {
        if (letter == '#')
            frame += "\\u0023";
        else
            frame += letter;
    }
    return frame;
}

std::optional<Route> routeOf(const Json& request) {
    try {
        return Route{Model{request["model"].integer()}, request["act"].integer(), request["msgid"].text()};
    } catch (const glim::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

Router::Router(Accounts& accounts, Transactions& transactions)
    : accounts_(accounts), transactions_(transactions), repeats_(std::make_unique<Repeats>(transactions)) {
    // A request that is undone takes its pushes with it, and the player that it found for its connection.
    transactions.track(outgoing_, players_);
}

// Defined here, where Repeats is a complete type, as its unique_ptr needs.
Router::~Router() = default;

// A second registration for the same route replaces the first.
void Router::on(Route route, Handler handler, Identify identify) {
    routes_[std::move(route)] = {std::move(handler), std::move(identify)};
}

void Router::push(const Account& player, const std::string& msgid, const Json& param) {
    // A player with two connections gets the push on both, and one with none gets nothing.
    for (const auto& [connection, account] : players_)
        if (account == &player)
            outgoing_.push_back({connection, msgid, frameOf(msgid, 0, Status::right, param)});
}

void Router::broadcast(const std::string& msgid, const Json& param) {
    // online() lists a player once, however many connections it has; otherwise two connections
    // would get four frames, as push() already serves both.
    for (const Account* player : online()) push(*player, msgid, param);
}

std::vector<Account*> Router::online() const {
    std::vector<Account*> players;
    for (const auto& [connection, account] : players_)
        if (std::ranges::find(players, account) == players.end()) players.push_back(account);
    return players;
}

void Router::receive(ConnectionId connection, const std::string& frame) {
    const Json request = Json::parse(frame).value_or(Json());
    const auto route = routeOf(request);
    if (!route) return glim::log::warn("practice server: dropped a frame that is no request");

    // Pushes made by the handler are appended from this place on, and the reply is put in before
    // them. With two frames waiting, place is 2, and one push ends up fourth, behind the reply.
    const std::size_t place = outgoing_.size();
    Status status = Status::right;
    Json param;
    // What a handler saves before it refuses is kept.
    const bool saved = transactions_.saved(fmt::format("the {} request", route->msgid), [&] {
        // These are caught inside the work, so the transaction sees a normal return and commits.
        // Another exception would leave through run() and undo the request.
        try {
            param = answer(connection, *route, request);
        } catch (const Refusal& refusal) {
            status = refusal.status;
        } catch (const glim::JsonError& error) {
            glim::log::warn("practice server: bad {} request: {}", route->msgid, error.what());
            status = Status::paramError;
        }
    });
    // The commit can fail after the handler has filled param, so that reply is dropped. The queue
    // is by then back at its old length, and `place` is its end.
    if (!saved) {
        status = Status::serverError;
        param = Json();
    }
    // A request of a round is answered, or refused, with its place in the round and its own number, so that a
    // reply to an earlier request that comes late is not taken for the one awaited now.
    for (const char* named : {"askNum", "reqNum"}) {
        if (const Json number = request["param"][named]; number.isNumber()) {
            // A refused request leaves param null, which must become an object before it can hold
            // the number.
            if (!param.isObject()) param = Json::object();
            param.set(named, number);
        }
    }
    outgoing_.insert(outgoing_.begin() + static_cast<std::ptrdiff_t>(place),
                     {connection, route->msgid, frameOf(route->msgid, route->act, status, param)});
}

Json Router::answer(ConnectionId connection, const Route& route, const Json& request) {
    const auto found = routes_.find(route);
    if (found == routes_.end()) throw Refusal{Status::paramError};
    const auto& [handler, identify] = found->second;

    const Json param = request["param"];
    Account* player = identify ? &identify(param) : accounts_.byKey(param["pkId"].text(""));
    if (!player) throw Refusal{Status::noUser};
    // Noted before the handler runs, so that a push from it to this player already reaches this
    // connection. A later request for another player moves the connection to that one.
    players_[connection] = player;

    const Request asked{*player, route.act, request["mapId"].integer(0), param};
    // A repeat ends here, before the handler, the decorators and the save, so that nothing is
    // credited twice.
    if (std::optional<Json> again = repeats_->replyTo(*player, route, asked)) return std::move(*again);
    Json reply = handler(asked);
    // The decorators come before the save and remember(), so that their changes to the account are
    // stored and a repeat carries the fields they added.
    for (const Decorator& decorator : decorators_) decorator(route, *player, reply);
    accounts_.save(*player);
    repeats_->remember(*player, route, asked, reply);
    return reply;
}

std::vector<Router::Outgoing> Router::takeOutgoing() {
    return std::exchange(outgoing_, {});
}

}  // namespace practice
