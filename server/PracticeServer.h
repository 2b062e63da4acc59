// The stand-in for the game and content servers: real TCP and HTTP, on a clock that its owner hands in.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/net/Traffic.h"
#include "server/world/Options.h"

namespace practice {

/// Gets each outgoing reply or push (without its "#") and returns the frames to send in its place.
using ReplyFilter =
    std::function<std::vector<std::string>(const std::string& msgid, const std::string& frame)>;

/// Every member may be called from any thread.
class PracticeServer {
public:
    /// Listens at once; throws std::runtime_error when a port or the data folder cannot be had.
    explicit PracticeServer(Options options);
    ~PracticeServer();

    int tcpPort() const;
    int httpPort() const;

    /// Accepts, reads, answers and runs the timers. Never blocks. HTTP is answered on threads of its own.
    void poll(std::chrono::system_clock::time_point now);
    /// Polls on a thread of its own and on the real clock, until the server is destroyed.
    void runInBackground();
    Traffic traffic() const;

    // Controls for the driver and tests. The current player is the one who logged in last; those that need
    // one throw std::logic_error before the first login.

    bool hasPlayer() const;
    std::int64_t coins() const;
    void setCoins(std::int64_t coins);
    int level() const;
    void setLevel(int level);

    /// The themes that have a dealer.
    std::vector<int> themes() const;
    /// The dealer's scenarios for the theme that the current player is in.
    std::vector<std::string> scenarios() const;
    std::vector<std::string> scenarios(int themeId) const;
    /// The scenarios that belong to no theme: "broke", "jackpot", "gift" and so on.
    std::vector<std::string> serviceScenarios() const;
    /// Sets up a scenario of either list for the current player; false when there is none of that name.
    bool force(const std::string& scenario);

    void dropConnections();
    /// While false, connections to the game port are refused.
    void setAccepting(bool accepting);
    /// Sends these bytes as they are to every client.
    void sendRaw(const std::string& bytes);
    /// The filter runs inside the server and must not call it. An empty one sends everything again.
    void filterReplies(ReplyFilter filter);
    /// The latest request frames and HTTP "param" texts, oldest first.
    std::vector<std::string> requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace practice
