/*
 * Serves all connections from the caller's thread with non-blocking sockets. Calling receive
 * accepts, reads and passes complete frames to the listener; sending merely appends to a
 * connection's backlog, which flush writes out. Failed connections are only marked as closed, and
 * a later receive or dropAll removes them and tells the listener.
 */
#include "server/net/FrameServer.h"

#include <fmt/format.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <map>

#include "server/net/FrameCutter.h"

namespace practice {
namespace {

using asio::ip::tcp;

constexpr auto heartbeatPeriod = 30s;
// A client that lets this much pile up has stopped reading.
constexpr std::size_t longestBacklog = 16 * 1024 * 1024;

// On a non-blocking socket, would_block just means nothing to do now. The end of the stream does
// count as fatal, which is how a client's departure is noticed.
bool isFatal(const asio::error_code& error) {
    return error && error != asio::error::would_block;
}

}  // namespace

struct FrameServer::Connection {
    tcp::socket socket;
    Time lastBeat;
    FrameCutter cutter;
    std::string backlog;
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSent = 0;
    bool closed = false;

    void queue(const std::string& bytes) {
        backlog += bytes;
        bytesSent += bytes.size();
    }
};

// The context is declared first and so destroyed last, after the acceptor and sockets that depend
// on it.
struct FrameServer::Sockets {
    asio::io_context context;
    tcp::endpoint endpoint;
    tcp::acceptor acceptor{context};
    std::map<ConnectionId, Connection> connections;

    void bind() {
        acceptor = tcp::acceptor(context, endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.non_blocking(true);
        acceptor.bind(endpoint);
        // Replaces a requested port 0 by the one the system chose, so that port() can report it
        // and a later bind takes the same one again.
        endpoint = acceptor.local_endpoint();
    }
};

FrameServer::FrameServer(const std::string& address, int port, Listener listener)
    : listener_(std::move(listener)), sockets_(std::make_unique<Sockets>()) {
    try {
        sockets_->endpoint = {asio::ip::make_address(address), static_cast<std::uint16_t>(port)};
        sockets_->bind();
        sockets_->acceptor.listen();
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
}

// Defined here because Sockets is incomplete in the header, where unique_ptr could not delete it.
FrameServer::~FrameServer() = default;

int FrameServer::port() const {
    return sockets_->endpoint.port();
}

Traffic FrameServer::traffic() const {
    Traffic traffic{.connections = sockets_->connections.size()};
    for (const auto& [id, connection] : sockets_->connections) {
        traffic.bytesReceived += connection.bytesReceived;
        traffic.bytesSent += connection.bytesSent;
    }
    return traffic;
}

void FrameServer::receive(Time now) {
    accept(now);
    for (auto& [id, connection] : sockets_->connections) {
        read(id, connection);
        if (now - connection.lastBeat < heartbeatPeriod) continue;
        connection.lastBeat = now;
        // Already in its terminated form, as queue adds no "#". The first beat is due 30 seconds
        // after the connection was accepted.
        connection.queue("=#");
    }
    removeClosed();
}

void FrameServer::accept(Time now) {
    // Asking the system first is much cheaper than a failed accept, and this runs every frame.
    pollfd waiting{.fd = sockets_->acceptor.native_handle(), .events = POLLIN};
    while (::poll(&waiting, 1, 0) > 0 && waiting.revents == POLLIN) {
        asio::error_code error;
        tcp::socket socket = sockets_->acceptor.accept(error);
        if (error) return;
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        // Ids count up from 1 and are not reused, so a late send to a closed connection cannot
        // reach a newer one.
        if (!error) sockets_->connections.emplace(++lastId_, Connection{std::move(socket), now});
    }
}

void FrameServer::read(ConnectionId id, Connection& connection) {
    std::array<char, FrameCutter::longestFrame> bytes;
    asio::error_code error;
    // Reads once per call, at most 64 KiB, so a busy client cannot hold up the others; what
    // remains waits for the next call.
    const std::size_t count = connection.socket.read_some(asio::buffer(bytes), error);
    connection.closed |= isFatal(error);
    connection.bytesReceived += count;
    // The listener runs inside receive's loop over the connections. It may send, but must not call
    // dropAll, which would erase entries under that loop.
    for (const std::string& frame : connection.cutter.cut({bytes.data(), count}))
        listener_.received(id, frame);
}

void FrameServer::send(ConnectionId connection, const std::string& frame) {
    const auto found = sockets_->connections.find(connection);
    if (found != sockets_->connections.end()) found->second.queue(frame + '#');
}

void FrameServer::sendRawToAll(const std::string& bytes) {
    for (auto& [id, connection] : sockets_->connections) connection.queue(bytes);
}

void FrameServer::flush() {
    for (auto& [id, connection] : sockets_->connections) {
        if (connection.backlog.empty()) continue;
        asio::error_code error;
        // A socket may take only part of the backlog, so just the bytes written are removed. The
        // limit is checked on what is left.
        connection.backlog.erase(0, connection.socket.write_some(asio::buffer(connection.backlog), error));
        connection.closed |= isFatal(error) || connection.backlog.size() > longestBacklog;
    }
}

void FrameServer::dropAll() {
    for (auto& [id, connection] : sockets_->connections) connection.closed = true;
    removeClosed();
}

void FrameServer::setAccepting(bool accepting) {
    // A bound socket that does not listen refuses connections, and keeps the port ours meanwhile.
    if (accepting) return sockets_->acceptor.listen();
    // Listening cannot be undone on an open socket, so it is closed and bound anew. Connections
    // already accepted have their own sockets and carry on.
    sockets_->acceptor.close();
    sockets_->bind();
}

void FrameServer::removeClosed() {
    std::erase_if(sockets_->connections, [this](const auto& entry) {
        if (entry.second.closed) listener_.closed(entry.first);
        return entry.second.closed;
    });
}

}  // namespace practice
