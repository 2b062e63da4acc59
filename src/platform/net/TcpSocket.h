// A TCP connection that never blocks a frame and keeps itself up. It reports at its tick, on game time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace glim {

class TcpSocket : public Owner {
public:
    struct Settings {
        std::string name;
        Seconds tick;
        Seconds reconnectDelay;
        Seconds connectTimeout;
    };

    // The current connection as it really stands, which may be ahead of what the tick has reported.
    struct Traffic {
        bool connecting = false;
        bool open = false;
        std::uint64_t written = 0;  // bytes accepted by send()
        std::uint64_t arrived = 0;
    };

    explicit TcpSocket(Settings settings);
    ~TcpSocket() override;

    // With `retry`, a lost connection or a failed attempt is followed by another.
    void connect(std::string host, int port, bool retry);
    void close();
    bool isConnected() const { return connected_; }

    // Dropped while unconnected.
    void send(std::string_view bytes);

    // Moves what bytes it can and raises no event. Whoever must have the network at rest between two frames
    // calls this until the counts match the peer's.
    Traffic pump();

    Event<> onConnected;
    Event<> onConnectFailure;
    Event<> onClosed;  // lost
    Event<> onClose;   // closed by close()
    Event<std::string_view> onData;

private:
    class Link;

    void attempt();
    void tick();
    void timeOut();
    void hangUp();
    void breakOff(Event<>& reason);

    Settings settings_;
    std::string host_;
    int port_ = 0;
    bool retry_ = false;
    bool connected_ = false;
    std::unique_ptr<Link> link_;
    Job timeout_;
};

}  // namespace glim
