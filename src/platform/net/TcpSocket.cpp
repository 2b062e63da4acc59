#include "platform/net/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <utility>

#include "platform/core/Log.h"

namespace glim {
namespace {

using asio::ip::tcp;

// No more is read until the next tick has taken it, and a peer that leaves this much unread counts as gone.
constexpr std::size_t maxBacklog = 4 << 20;

}  // namespace

// The socket itself. Name resolution runs on a thread of Asio's; everything else happens inside pump().
class TcpSocket::Link {
public:
    enum class State { idle, connecting, open, refused, ended };

    State state() const { return state_; }
    std::string takeInbox() { return std::exchange(inbox_, {}); }

    Traffic traffic() const {
        return {state_ == State::connecting, state_ == State::open, written_, arrived_};
    }

    void open(const std::string& host, int port) {
        state_ = State::connecting;
        asio::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric) return dial(std::vector{tcp::endpoint(address, static_cast<std::uint16_t>(port))});
        resolver_.async_resolve(host, std::to_string(port),
                                [this, attempt = attempt_](asio::error_code error, const auto& endpoints) {
                                    if (attempt != attempt_) return;
                                    if (!error) return dial(endpoints);
                                    state_ = State::refused;
                                });
    }

    void reset() {
        ++attempt_;
        resolver_.cancel();
        asio::error_code ignored;
        socket_.close(ignored);
        state_ = State::idle;
        inbox_.clear();
        outbox_.clear();
        written_ = arrived_ = 0;
    }

    void send(std::string_view bytes) {
        if (state_ != State::open) return;
        outbox_ += bytes;
        written_ += bytes.size();
        write();
        if (outbox_.size() > maxBacklog) state_ = State::ended;
    }

    void pump() {
        io_.restart();
        io_.poll();
        read();
        write();
    }

private:
    template <class Endpoints>
    void dial(const Endpoints& endpoints) {
        asio::async_connect(socket_, endpoints,
                            [this, attempt = attempt_](asio::error_code error, const tcp::endpoint&) {
                                if (attempt != attempt_) return;
                                if (!error) socket_.non_blocking(true, error);
                                if (!error) socket_.set_option(tcp::no_delay(true), error);
                                state_ = error ? State::refused : State::open;
                            });
    }

    void read() {
        std::array<char, 16384> buffer;
        asio::error_code error;
        while (state_ == State::open && !error && inbox_.size() < maxBacklog) {
            const std::size_t count = socket_.read_some(asio::buffer(buffer), error);
            inbox_.append(buffer.data(), count);
            arrived_ += count;
        }
        if (error && error != asio::error::would_block) state_ = State::ended;
    }

    // A failure is left for read() to find, after the last bytes that the peer sent.
    void write() {
        asio::error_code error;
        while (state_ == State::open && !error && !outbox_.empty())
            outbox_.erase(0, socket_.write_some(asio::buffer(outbox_), error));
    }

    asio::io_context io_;
    tcp::resolver resolver_{io_};
    tcp::socket socket_{io_};
    State state_ = State::idle;
    unsigned attempt_ = 0;  // tells the handlers of an abandoned attempt from those of this one
    std::string inbox_;
    std::string outbox_;
    std::uint64_t written_ = 0;
    std::uint64_t arrived_ = 0;
};

TcpSocket::TcpSocket(Settings settings) : settings_(std::move(settings)), link_(std::make_unique<Link>()) {}

TcpSocket::~TcpSocket() = default;

void TcpSocket::connect(std::string host, int port, bool retry) {
    hangUp();
    host_ = std::move(host);
    port_ = port;
    retry_ = retry;
    attempt();
}

void TcpSocket::close() {
    hangUp();
    onClose.raise();
}

void TcpSocket::send(std::string_view bytes) {
    if (!connected_) return log::warn("{}: not connected, {} bytes dropped", settings_.name, bytes.size());
    link_->send(bytes);
}

TcpSocket::Traffic TcpSocket::pump() {
    link_->pump();
    return link_->traffic();
}

void TcpSocket::attempt() {
    link_->open(host_, port_);
    every(settings_.tick, [this] { tick(); });
    timeout_ = after(settings_.connectTimeout, [this] { timeOut(); });
    // Resolving and connecting take several steps, and should not take a tick for each.
    eachFrame([this](Seconds) {
        if (link_->state() == Link::State::connecting) link_->pump();
    });
}

void TcpSocket::tick() {
    using enum Link::State;
    link_->pump();
    if (link_->state() == connecting) return;
    if (link_->state() == refused) return breakOff(onConnectFailure);

    const Handle<TcpSocket> self(*this);  // a listener may destroy the socket
    if (!std::exchange(connected_, true)) {
        timeout_.cancel();
        onConnected.raise();
        if (!self) return;
    }
    if (const std::string bytes = link_->takeInbox(); !bytes.empty()) onData.raise(bytes);
    if (self && link_->state() == ended) breakOff(onClosed);
}

void TcpSocket::timeOut() {
    if (pump().connecting) breakOff(onConnectFailure);
}

void TcpSocket::hangUp() {
    stopAll();
    link_->reset();
    connected_ = false;
}

void TcpSocket::breakOff(Event<>& reason) {
    hangUp();
    if (retry_) after(settings_.reconnectDelay, [this] { attempt(); });
    reason.raise();
}

}  // namespace glim
