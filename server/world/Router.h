// Hands each request frame to the service that registered for it, and carries replies and pushes back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "server/world/Account.h"

namespace practice {

class Accounts;
class Repeats;
class Transactions;

enum class Model { general = 1, lobby = 2, machine = 3, gambler = 4 };
enum class Status {
    right = 0,
    noUser = 1,
    noDeviceId = 2,
    paramError = 3,
    coinLimit = 4,
    alreadyBound = -4,
    serverError = 500,  // the request's changes could not be saved, so it changed nothing
};

/// Thrown by a handler, before it has changed anything, to answer with this status.
struct Refusal {
    Status status;
};

struct Route {
    Model model;
    int act;
    std::string msgid;

    auto operator<=>(const Route&) const = default;
};

struct Request {
    Account& player;  // found by the request's key, and saved after the handler
    int act;
    int mapId;  // the envelope's; 0 when absent
    const Json& param;
};

using ConnectionId = std::uint64_t;

class Router {
public:
    /// Returns the reply's "param". Reading a missing or mistyped field refuses with Status::paramError.
    using Handler = std::function<Json(const Request&)>;
    using Identify = std::function<Account&(const Json& param)>;
    using Decorator = std::function<void(const Route&, Account&, Json& reply)>;

    struct Outgoing {
        ConnectionId connection;
        std::string msgid;
        std::string frame;
    };

    Router(Accounts& accounts, Transactions& transactions);
    ~Router();

    /// The player is the owner of the request's "pkId", unless `identify` finds one another way.
    void on(Route route, Handler handler, Identify identify = {});
    /// Lets a service add fields to the replies of others.
    void decorate(Decorator decorator) { decorators_.push_back(std::move(decorator)); }

    /// A push made while a request is handled follows that request's reply.
    void push(const Account& player, const std::string& msgid, const Json& param);
    void broadcast(const std::string& msgid, const Json& param);
    /// The players who have a connection.
    std::vector<Account*> online() const;

    void receive(ConnectionId connection, const std::string& frame);
    void closed(ConnectionId connection) { players_.erase(connection); }
    std::vector<Outgoing> takeOutgoing();

private:
    struct Entry {
        Handler handler;
        Identify identify;
    };

    /// Throws a Refusal or a JsonError.
    Json answer(ConnectionId connection, const Route& route, const Json& request);

    Accounts& accounts_;
    Transactions& transactions_;
    std::map<Route, Entry> routes_;
    std::vector<Decorator> decorators_;
    std::unique_ptr<Repeats> repeats_;
    std::map<ConnectionId, Account*> players_;
    std::vector<Outgoing> outgoing_;
};

}  // namespace practice
