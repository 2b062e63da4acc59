// The HTTP port: the servlets, the pictures and the content server's tree, on threads of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace practice {

class WebServer {
public:
    /// What a servlet answers: a JSON text, or a status other than 200 that refuses the request.
    struct Answer {
        int status = 200;
        std::string json;
    };
    using Servlet = std::function<Answer(const std::string& name, const std::string& param)>;

    /// Takes the port; throws std::runtime_error when it cannot be had.
    WebServer(const std::string& address, int port);
    ~WebServer();

    int port() const { return port_; }
    /// The address by which clients reach it, up to and including the context path.
    const std::string& site() const { return site_; }

    void start(const std::filesystem::path& resourceRoot, Servlet servlet);
    /// Returns when the last request has been answered.
    void stop();

private:
    std::unique_ptr<httplib::Server> server_;
    int socket_ = -1;
    int port_;
    std::string site_;
    std::thread thread_;
};

}  // namespace practice
