/*
 * Joins an HTTP server, a framed TCP server and the game world behind one mutex. TCP frames are
 * taken in by poll(), which first moves the world's clock, then lets the router handle what has
 * arrived, and last sends what the router has queued. HTTP requests come through serve() on other
 * threads and take the same mutex. The controls that alter the player go through change(), so that
 * each alteration is saved in a transaction.
 */
#include "server/PracticeServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"
#include "server/Services.h"
#include "server/net/FrameServer.h"
#include "server/net/WebServer.h"

namespace practice {
namespace {

constexpr std::size_t requestsKept = 1000;
constexpr auto backgroundPeriod = 4ms;

}  // namespace

struct PracticeServer::Impl {
    // The callbacks of the frame server take no lock, because calls into it after construction are
    // made with the mutex held. The web server starts last: a request may arrive at once, and
    // needs the world and its services complete.
    explicit Impl(const Options& options)
        : web(options.address, options.httpPort),
          world(options, web.site()),
          frames(options.address, options.tcpPort,
                 {.received =
                      [this](ConnectionId connection, const std::string& frame) {
                          record(frame);
                          world.router.receive(connection, frame);
                      },
                  .closed = [this](ConnectionId connection) { world.router.closed(connection); }}) {
        web.start(options.resourceRoot,
                  [this](const std::string& name, const std::string& param) { return serve(name, param); });
    }

    void record(const std::string& request) {
        if (requests.size() == requestsKept) requests.pop_front();
        requests.push_back(request);
    }

    // The answer begins as 400 and is replaced only when the servlet has replied and the account
    // is saved. A refusal or a JSON error is caught inside the transaction and leaves the 400.
    // When the transaction reports that it was not saved, even a finished reply is dropped for a
    // 500.
    WebServer::Answer serve(const std::string& name, const std::string& text) {
        const std::scoped_lock lock(mutex);
        record(text);
        WebServer::Answer answer{.status = 400};
        const bool saved = world.transactions.saved(fmt::format("the {} request", name), [&] {
            try {
                const Json param = Json::parse(text).value_or(Json());
                const auto servlet = world.servlets.find(name);
                Account* player = world.accounts.byKey(param["pkId"].text());
                // The servlet is checked first, so an unknown request from an unknown player is
                // refused with paramError, not noUser.
                if (servlet == world.servlets.end()) throw Refusal{Status::paramError};
                if (!player) throw Refusal{Status::noUser};
                const Json reply = servlet->second(*player, param);
                world.accounts.save(*player);
                answer = {.json = reply.dump()};
            } catch (const Refusal& refusal) {
                glim::log::warn("practice server: refused {} with status {}", name,
                                static_cast<int>(refusal.status));
            } catch (const glim::JsonError& error) {
                glim::log::warn("practice server: bad {} request: {}", name, error.what());
            }
        });
        return saved ? answer : WebServer::Answer{.status = 500};
    }

    // Called with the mutex held, which is not recursive, so a filter that called back into the
    // server would block itself. A filter that returns no frames swallows the message, and one
    // that returns several has them sent in order.
    void sendOutgoing() {
        for (const auto& [connection, msgid, frame] : world.router.takeOutgoing())
            for (const std::string& sent : filter ? filter(msgid, frame) : std::vector{frame})
                frames.send(connection, sent);
        frames.flush();
    }

    Account& player() {
        if (!world.currentPlayer) throw std::logic_error("nobody has logged in to the practice server");
        return *world.currentPlayer;
    }

    /// Changes the current player as the driver or a test asks, and saves that.
    void change(const std::function<void(Account&)>& change) {
        // Looked up before the transaction, so that without a player the exception comes before
        // anything is begun.
        Account& changed = player();
        world.transactions.run([&] {
            change(changed);
            world.accounts.save(changed);
        });
    }

    std::mutex mutex;
    // The order of these members matters: the world is built from the web server's site, and the
    // services from the world.
    WebServer web;
    World world;
    Services services{world};
    FrameServer frames;
    ReplyFilter filter;
    std::deque<std::string> requests;
    std::jthread background;
};

PracticeServer::PracticeServer(Options options) : impl_(std::make_unique<Impl>(options)) {}

PracticeServer::~PracticeServer() {
    // Assigning an empty thread asks the old one to stop and joins it. The mutex must not be held
    // here, since a poll waiting for it would keep the join from ending.
    impl_->background = {};
    impl_->web.stop();
}

int PracticeServer::tcpPort() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->frames.port();
}

int PracticeServer::httpPort() const {
    return impl_->web.port();
}

void PracticeServer::poll(std::chrono::system_clock::time_point now) {
    const std::scoped_lock lock(impl_->mutex);
    // Polls within one second share a tick: at 12:00:00.004 and 12:00:00.008 the floor is
    // 12:00:00, so only the first raises it. A jump of ten seconds also raises just one.
    const Time second = std::chrono::floor<std::chrono::seconds>(now);
    // Work of the clock that cannot be saved is done again at the next second.
    if (std::exchange(impl_->world.now, second) != second)
        impl_->world.transactions.saved("a tick of the clock", [this] { impl_->world.tick.raise(); });
    impl_->frames.receive(second);
    impl_->sendOutgoing();
}

void PracticeServer::runInBackground() {
    impl_->background = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // An exception that left the thread's function would end the whole process, so a
            // failed poll is logged and the next one tries again.
            try {
                poll(std::chrono::system_clock::now());
            } catch (const std::exception& error) {
                glim::log::error("practice server: {}", error.what());
            }
            // The mutex is free during the sleep, which gives other callers their turn.
            std::this_thread::sleep_for(backgroundPeriod);
        }
    });
}

Traffic PracticeServer::traffic() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->frames.traffic();
}

bool PracticeServer::hasPlayer() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->world.currentPlayer != nullptr;
}

Coins PracticeServer::coins() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->player().coins;
}

void PracticeServer::setCoins(Coins coins) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->change([coins](Account& player) { player.coins = coins; });
}

int PracticeServer::level() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->player().level;
}

void PracticeServer::setLevel(int level) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->change([level](Account& player) {
        // Levels start at 1, so a request for 0 or less gives 1.
        player.level = std::max(level, 1);
        player.exp = 0;
    });
}

std::vector<int> PracticeServer::themes() const {
    return impl_->world.themes.playable();
}

std::vector<std::string> PracticeServer::scenarios() const {
    const std::scoped_lock lock(impl_->mutex);
    return scenarios(impl_->player().theme);
}

// Takes no lock, because the overload without arguments calls it with the mutex already held.
std::vector<std::string> PracticeServer::scenarios(int themeId) const {
    const PlayableTheme* theme = impl_->world.themes.find(themeId);
    return theme ? theme->scenarios : std::vector<std::string>();
}

std::vector<std::string> PracticeServer::serviceScenarios() const {
    std::vector<std::string> names;
    for (const auto& [name, setUp] : impl_->world.scenarios) names.push_back(name);
    return names;
}

bool PracticeServer::force(const std::string& scenario) {
    const std::scoped_lock lock(impl_->mutex);
    World& world = impl_->world;
    bool known = true;
    impl_->change([&](Account& player) {
        const PlayableTheme* theme = world.themes.find(player.theme);
        // The theme's own scenarios come first, so a name found in both lists goes to the theme.
        if (theme && std::ranges::count(theme->scenarios, scenario))
            theme->force(player, scenario);
        else if (world.scenarios.contains(scenario))
            world.scenarios[scenario](player);
        else
            known = false;
    });
    return known;
}

void PracticeServer::dropConnections() {
    const std::scoped_lock lock(impl_->mutex);
    impl_->frames.dropAll();
}

void PracticeServer::setAccepting(bool accepting) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->frames.setAccepting(accepting);
}

void PracticeServer::sendRaw(const std::string& bytes) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->frames.sendRawToAll(bytes);
}

void PracticeServer::filterReplies(ReplyFilter filter) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->filter = std::move(filter);
}

std::vector<std::string> PracticeServer::requests() const {
    const std::scoped_lock lock(impl_->mutex);
    // A copy, so the caller can read it after the lock is gone while new requests come in.
    return {impl_->requests.begin(), impl_->requests.end()};
}

}  // namespace practice
