/*
 * Plays the server's end of a connection in the test's own thread. The accepted socket never
 * blocks; await() repeats a step, pumping the client between tries, until the client's counters
 * show that it is done or 20 seconds pass. accept() must precede write(), hangUp() and read(),
 * which all work on the client it noted.
 */
#include "tests/loopback/TcpPeer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

#include "platform/core/Runtime.h"

namespace glim::test {
namespace {

using asio::ip::tcp;

void await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the network did not settle");
        std::this_thread::yield();
    }
}

}  // namespace

void runFor(Seconds span) {
    for (long frames = std::lround(span.count() * 60); frames > 0; --frames) {
        scheduler().advance(1.0s / 60);
        scheduler().sweep();
    }
}

struct TcpPeer::Sockets {
    // Declared first and so destroyed last, as the sockets below depend on it.
    asio::io_context io;
    tcp::acceptor acceptor{io, tcp::v4()};
    tcp::socket connection{io};
    tcp::socket clog{io};
};

TcpPeer::TcpPeer() : sockets_(std::make_unique<Sockets>()) {
    sockets_->acceptor.bind({asio::ip::address_v4::loopback(), 0});
    sockets_->acceptor.non_blocking(true);
}

TcpPeer::~TcpPeer() = default;

int TcpPeer::port() const {
    return sockets_->acceptor.local_endpoint().port();
}

void TcpPeer::listen() {
    sockets_->acceptor.listen();
}

void TcpPeer::clog() {
    sockets_->acceptor.listen(0);  // a queue of one
    sockets_->clog.connect(sockets_->acceptor.local_endpoint());
}

void TcpPeer::accept(TcpSocket& client) {
    client_ = &client;
    // read() subtracts this from the client's count of written bytes, so it starts afresh with
    // each connection.
    read_ = 0;
    await([&] { return client.pump().open; });
    await([&] {
        asio::error_code notYet;
        return !sockets_->acceptor.accept(sockets_->connection, notYet);
    });
    sockets_->connection.set_option(tcp::no_delay(true));
    sockets_->connection.non_blocking(true);
}

void TcpPeer::write(std::string_view bytes) {
    const std::uint64_t expected = client_->pump().arrived + bytes.size();
    await([&] {
        asio::error_code full;
        // The system may take only part: if 6 of 10 bytes go, the next pass offers the other 4.
        // Once none are left, the loop just waits for the client to see them.
        bytes.remove_prefix(sockets_->connection.write_some(asio::buffer(bytes), full));
        return client_->pump().arrived == expected;
    });
}

void TcpPeer::hangUp() {
    sockets_->connection.close();
    await([&] { return !client_->pump().open; });
}

std::string TcpPeer::read() {
    // The size is fixed at the start. Pumping inside the loop lets the client hand over bytes that
    // the system had no room for earlier; with nothing new, the result is empty.
    std::string bytes(client_->pump().written - read_, '\0');
    asio::mutable_buffer room = asio::buffer(bytes);
    await([&] {
        asio::error_code empty;
        client_->pump();
        room += sockets_->connection.read_some(room, empty);
        return room.size() == 0;
    });
    read_ += bytes.size();
    return bytes;
}

}  // namespace glim::test
