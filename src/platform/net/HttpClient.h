// Web requests that run beside the game and answer between its frames. Only http and https are spoken.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Owner.h"
#include "platform/net/Network.h"

namespace glim {

struct HttpRequest {
    std::string url;
    // With fields it is a POST, without them a GET.
    std::vector<std::pair<std::string, std::string>> form;
    // For the whole transfer, in real time; 0 sets none.
    Seconds timeout{};
    // A longer body fails the request.
    std::size_t maxBytes = 64 << 20;
    // At most once a frame. The total is 0 while it is unknown.
    std::function<void(std::size_t received, std::size_t total)> onProgress;
};

struct HttpResponse {
    int status = 0;  // 0, and no body, unless it completed
    std::string body;
    int errorCode = 0;
    std::string error;

    bool completed() const { return errorCode == 0; }
    bool ok() const { return completed() && status == 200; }
};

class HttpClient : public Owner, public Current<HttpClient> {
public:
    HttpClient();
    ~HttpClient() override;

    // Answers once, in a later frame. The request is abandoned when its owner goes.
    void send(const Owner& owner, HttpRequest request, std::function<void(const HttpResponse&)> onEnd);

    bool idle() const { return transfers_.empty(); }

    // Blocks until every transfer has ended, starting them one at a time, so that a local server sees the
    // same order on every run. The answers still come with the next frame, oldest first.
    // False if `patience`, in real time, ran out.
    bool finishTransfers(Seconds patience = 10s);

    // This machine itself is always within reach.
    bool isReachable(const std::string& url) const;
    bool isWifiAvailable() const { return network() == Network::wifi; }

    std::function<Network()> network = probeNetwork;

private:
    class Transfer;

    void poll();
    void perform();
    void dropAbandoned();

    void* multi_;  // libcurl's multi handle
    std::vector<std::shared_ptr<Transfer>> transfers_;
    Job polling_;
};

inline HttpClient& http() {
    return HttpClient::current();
}

bool isWebAddress(const std::string& url);

}  // namespace glim
