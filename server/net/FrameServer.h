// The game port: "#"-terminated frames over TCP and the heartbeat. Nothing in it blocks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/net/Traffic.h"
#include "server/world/Router.h"

namespace practice {

class FrameServer {
public:
    struct Listener {
        std::function<void(ConnectionId, const std::string& frame)> received;
        std::function<void(ConnectionId)> closed;
    };

    /// Throws std::runtime_error when the port cannot be had.
    FrameServer(const std::string& address, int port, Listener listener);
    ~FrameServer();

    int port() const;
    Traffic traffic() const;

    /// Accepts, reads and beats.
    void receive(Time now);
    void send(ConnectionId connection, const std::string& frame);
    void sendRawToAll(const std::string& bytes);
    /// Writes as much as the sockets take.
    void flush();

    void dropAll();
    void setAccepting(bool accepting);

private:
    struct Connection;
    struct Sockets;

    void accept(Time now);
    void read(ConnectionId id, Connection& connection);
    void removeClosed();

    Listener listener_;
    std::unique_ptr<Sockets> sockets_;
    ConnectionId lastId_ = 0;
};

}  // namespace practice
