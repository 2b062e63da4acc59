/*
 * Runs a real HTTP server on a thread of its own, while the test sets pages and collects requests
 * from another. Both sides meet in the site's page map and request list, which are touched only
 * under its mutex. A request is noted before its page is looked up, so those answered with 404 are
 * noted as well.
 */
#include "tests/loopback/WebStub.h"

#include <httplib.h>

#include "platform/net/HttpClient.h"
#include "tests/loopback/TcpPeer.h"

namespace glim::test {

void finishRequests() {
    if (!http().finishTransfers()) throw std::runtime_error("a web request did not end");
    // The answers are handed to their callbacks by a frame of the scheduler, not by the transfers'
    // end.
    runFor(1.0s / 60);
}

struct WebStub::Site {
    Page visit(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method, request.path, request.get_param_value("param")});
        return pages.contains(request.path) ? pages[request.path] : Page{.status = 404};
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const Page page = visit(request);
        // The page is a copy, so this delay holds no lock and the test can go on using the stub.
        std::this_thread::sleep_for(page.delay);
        response.status = page.status;
        if (!page.location.empty()) response.set_header("Location", page.location);
        if (!page.cut) return response.set_content(page.body, "text/plain");
        // Promises one byte more than it sends and then breaks off, so the client sees an
        // incomplete body.
        response.set_content_provider(page.body.size() + 1, "text/plain", [page](auto, auto, auto& sink) {
            sink.write(page.body.data(), page.body.size());
            return false;
        });
    }

    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<Request> requests;
    // Last, so that it is joined before the members its requests use are destroyed.
    std::jthread thread;
};

WebStub::WebStub() : site_(std::make_unique<Site>()) {
    const auto answer = std::bind_front(&Site::answer, site_.get());
    site_->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    site_->thread = std::jthread([this] { site_->server.listen_after_bind(); });
    while (!site_->server.is_running()) std::this_thread::yield();
}

WebStub::~WebStub() {
    // Makes the listening call return; without it the thread's join would wait forever.
    site_->server.stop();
}

int WebStub::port() const {
    return site_->port;
}

std::string WebStub::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

void WebStub::serve(const std::string& path, Page page) {
    const std::lock_guard lock(site_->mutex);
    site_->pages[path] = std::move(page);
}

std::vector<WebStub::Request> WebStub::takeRequests() {
    const std::lock_guard lock(site_->mutex);
    return std::exchange(site_->requests, {});
}

}  // namespace glim::test
