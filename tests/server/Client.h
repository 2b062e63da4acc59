// A practice server on a virtual clock, and bare clients that speak to it over real sockets.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "server/PracticeServer.h"

namespace practice::test {

using glim::Json;
using namespace std::chrono_literals;

/// Parses a literal.
Json json(const std::string& text);

struct Host {
    explicit Host(Options options = {}) : server(std::move(options)) { poll(); }

    void poll() { server.poll(now); }
    void advance(std::chrono::seconds time) {
        now += time;
        poll();
    }

    PracticeServer server;
    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + 9h;
};

struct HttpReply {
    int status;
    std::string body;
};

class Client {
public:
    /// Connects and, unless the device id is empty, logs in.
    explicit Client(Host& host, const std::string& deviceId = "device-1");
    ~Client();
    Client(const Client&) = delete;

    /// Sends the bytes as they are, and lets the server take them.
    void send(const std::string& bytes);
    /// The frames that have arrived since the last call.
    std::vector<std::string> frames();
    bool isOpen();

    /// Sends a request with this client's key added to `param`; returns the whole reply.
    Json request(int model, int act, const std::string& msgid, const std::string& param = "{}",
                 int mapId = 0);
    /// The same, for a request that must succeed; returns the reply's "param".
    Json ask(int model, int act, const std::string& msgid, const std::string& param = "{}", int mapId = 0);
    /// The "param" of each push of that id that has arrived since the last call.
    std::vector<Json> pushes(const std::string& msgid);

    HttpReply get(const std::string& path);
    /// Posts `param`, with this client's key unless it has one.
    HttpReply postReply(const std::string& servlet, Json param);
    /// The same, for its JSON answer; null when it is refused.
    Json post(const std::string& servlet, Json param);

    Json login;  // the "param" of the login reply
    std::string key;

private:
    void receive();
    HttpReply http(const std::string& head, const std::string& body);

    Host& host_;
    int socket_;
    bool open_;
    std::string unfinished_;
    std::deque<std::string> frames_;
};

}  // namespace practice::test
