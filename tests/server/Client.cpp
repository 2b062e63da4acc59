/*
 * Drives the server from the test's own thread. Game requests leave through send(), which polls
 * the host until the server's byte counter has grown by their length, and answers come back
 * through receive(), which cuts the stream at '#' into frames_. request() takes its own reply out
 * of that queue and leaves other frames for pushes() or frames(). HTTP calls open a connection
 * each and block on it without polling the host.
 */
#include "tests/server/Client.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace practice::test {
namespace {

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

// The deadline runs on real time, not on the host's virtual clock. `done` must do its own polling,
// since nothing else runs between tries.
template <class Done>
void waitUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the server does not answer");
        std::this_thread::yield();
    }
}

}  // namespace

Json json(const std::string& text) {
    return Json::parse(text).value();
}

Client::Client(Host& host, const std::string& deviceId)
    : host_(host), socket_(connectTo(host.server.tcpPort())), open_(socket_ >= 0) {
    host.poll();
    if (deviceId.empty()) return;
    // The login itself goes out with an empty "pkId", because `key` is filled only from its reply.
    login = ask(1, 1, "login",
                fmt::format(R"({{"fbId":"","fbName":"","deviceId":"{}","platform":2}})", deviceId));
    key = login["pkId"].text();
}

Client::~Client() {
    if (socket_ >= 0) close(socket_);
    // Gives the server a turn to see the hang-up, so the Host must outlive its clients.
    host_.poll();
}

void Client::send(const std::string& bytes) {
    const auto expected = host_.server.traffic().bytesReceived + bytes.size();
    std::string_view left = bytes;
    waitUntil([&] {
        // A blocking send could hang on a full buffer, since only the poll below lets the server
        // drain it. A closed peer gives an error instead of SIGPIPE.
        const auto count = ::send(socket_, left.data(), left.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) left.remove_prefix(count);
        host_.poll();
        return host_.server.traffic().bytesReceived >= expected;
    });
}

void Client::receive() {
    host_.poll();
    char bytes[16384];
    ssize_t count = -1;
    while (open_ && (count = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT)) > 0)
        unfinished_.append(bytes, count);
    if (count == 0) open_ = false;
    // Bytes after the last '#' wait for the next call: "a#b#c" queues "a" and "b" and keeps "c".
    for (std::size_t end; (end = unfinished_.find('#')) != std::string::npos; unfinished_.erase(0, end + 1))
        frames_.push_back(unfinished_.substr(0, end));
}

std::vector<std::string> Client::frames() {
    receive();
    const auto frames = std::exchange(frames_, {});
    return {frames.begin(), frames.end()};
}

bool Client::isOpen() {
    receive();
    return open_;
}

Json Client::request(int model, int act, const std::string& msgid, const std::string& param, int mapId) {
    Json request = Json::object(
        {{"model", model}, {"act", act}, {"msgid", msgid}, {"param", json(param).set("pkId", key)}});
    if (mapId) request.set("mapId", mapId);
    // Frames already queued are not searched, so an old one with the same msgid cannot pass for
    // this reply.
    std::size_t next = frames_.size();
    send(request.dump() + '#');

    Json reply;
    waitUntil([&] {
        for (receive(); next < frames_.size(); ++next) {
            reply = Json::parse(frames_[next]).value_or(Json());
            if (reply["msgid"] != Json(msgid)) continue;
            frames_.erase(frames_.begin() + static_cast<std::ptrdiff_t>(next));
            return true;
        }
        return false;
    });
    return reply;
}

Json Client::ask(int model, int act, const std::string& msgid, const std::string& param, int mapId) {
    const Json reply = request(model, act, msgid, param, mapId);
    if (reply["statusCode"].integer() != 0) throw std::runtime_error("refused: " + reply.dump());
    return reply["param"];
}

std::vector<Json> Client::pushes(const std::string& msgid) {
    receive();
    std::vector<Json> found;
    std::erase_if(frames_, [&](const std::string& frame) {
        const Json push = Json::parse(frame).value_or(Json());
        if (push["msgid"] != Json(msgid)) return false;
        found.push_back(push["param"]);
        return true;
    });
    return found;
}

HttpReply Client::get(const std::string& path) {
    return http("GET " + path, "");
}

HttpReply Client::postReply(const std::string& servlet, Json param) {
    if (!param.has("pkId")) param.set("pkId", key);
    std::string body = "param=";
    // Escaping each byte keeps '&', '=' or '+' in the JSON from being read as form syntax; '{'
    // becomes %7B.
    for (const unsigned char letter : param.dump()) body += fmt::format("%{:02X}", letter);
    return http("POST /quorvelGame/servlet/" + servlet, body);
}

Json Client::post(const std::string& servlet, Json param) {
    const HttpReply reply = postReply(servlet, std::move(param));
    return reply.status == 200 ? json(reply.body) : Json();
}

HttpReply Client::http(const std::string& head, const std::string& body) {
    const int socket = connectTo(host_.server.httpPort());
    const std::string request = fmt::format(
        "{} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        head, body.size(), body);
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char bytes[16384];
    // The reply is complete only when the server closes the connection.
    for (ssize_t count; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, count);
    close(socket);
    // The status is the number after the first space, so "HTTP/1.1 200 OK" gives 200.
    return {std::stoi(reply.substr(reply.find(' '))), reply.substr(reply.find("\r\n\r\n") + 4)};
}

}  // namespace practice::test
