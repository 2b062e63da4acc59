#include "server/net/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <sstream>

namespace practice {
namespace {

namespace fs = std::filesystem;

const std::string context = "/quorvelGame";
constexpr std::size_t workerCount = 3;
constexpr std::size_t longestBody = 1024 * 1024;

std::string hostOf(const std::string& address) {
    if (address != "0.0.0.0") return address;
    std::array<char, 256> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

void sendFile(const fs::path& path, const char* type, httplib::Response& response) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        response.status = 404;
        return;
    }
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    response.set_content(bytes.str(), type);
}

}  // namespace

WebServer::WebServer(const std::string& address, int port) : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    // A connection kept alive would hold a worker, and the shutdown with it.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(1);
    server_->set_payload_max_length(longestBody);
    server_->set_tcp_nodelay(true);
    // The library's own options would let two servers share a port unnoticed.
    server_->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socket_ = socket;
    });

    port_ = port == 0 ? server_->bind_to_any_port(address) : server_->bind_to_port(address, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    // The library's queue of five is too short for a list full of avatars.
    ::listen(socket_, SOMAXCONN);
    site_ = fmt::format("http://{}:{}{}", hostOf(address), port_, context);
}

WebServer::~WebServer() {
    stop();
    // The library closes the socket only of a server that has run.
    if (socket_ >= 0) ::close(socket_);
}

void WebServer::start(const fs::path& resourceRoot, Servlet servlet) {
    using httplib::Request, httplib::Response;
    const fs::path covers = resourceRoot / "res" / "cover";

    server_->set_mount_point(context + "/update", resourceRoot / "content");
    server_->Get(context + R"(/sharePic/(jpcover_\d{4})\.JPG)",
                 [covers](const Request& request, Response& response) {
                     sendFile(covers / (request.matches[1].str() + ".jpg"), "image/jpeg", response);
                 });
    server_->Get(context + R"(/avatar/(avatar_\d{1,2}\.png))",
                 [covers](const Request& request, Response& response) {
                     sendFile(covers / request.matches[1].str(), "image/png", response);
                 });
    server_->Post(context + R"(/servlet/(\w{1,32}))", [servlet](const Request& request, Response& response) {
        const Answer answer = servlet(request.matches[1], request.get_param_value("param"));
        response.status = answer.status;
        if (answer.status == 200) response.set_content(answer.json, "application/json");
    });

    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that does not run yet would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

void WebServer::stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
    socket_ = -1;
}

}  // namespace practice
