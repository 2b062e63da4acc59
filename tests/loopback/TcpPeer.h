// The far end of a TCP connection on loopback, worked step by step by a test.
#pragma once

#include <memory>
#include <string>

#include "platform/net/TcpSocket.h"

namespace glim::test {

// Runs the scheduler in frames of 1/60 s.
void runFor(Seconds span);

class TcpPeer {
public:
    // Holds a free port, on which connections are refused until listen().
    TcpPeer();
    ~TcpPeer();

    int port() const;
    void listen();
    // Leaves further attempts to connect hanging, neither accepted nor refused.
    void clog();

    // Each of these returns once the client's socket has physically seen it, whatever its tick.
    void accept(TcpSocket& client);
    void write(std::string_view bytes);
    void hangUp();
    // Everything that the client has sent since the last call.
    std::string read();

private:
    struct Sockets;

    std::unique_ptr<Sockets> sockets_;
    TcpSocket* client_ = nullptr;
    std::uint64_t read_ = 0;
};

}  // namespace glim::test
