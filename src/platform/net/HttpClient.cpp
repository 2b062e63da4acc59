#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <cstdlib>

#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr const char* webProtocols = "http,https";
constexpr long maxRedirects = 5;

std::string takeText(char* allocated) {
    const std::string text = allocated ? allocated : "";
    curl_free(allocated);
    return text;
}

// Empty when the text is no address.
std::string partOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), part, &text, 0);
    return takeText(text);
}

std::string formText(const HttpRequest& request) {
    const auto escaped = [](const std::string& text) {
        return takeText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    };
    std::string text;
    for (const auto& [name, value] : request.form)
        text += (text.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
    return text;
}

// Setting the list replaces the environment's, so that one is carried along.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string others = listed ? listed : "";
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

}  // namespace

class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, const Owner& owner, HttpRequest request,
             std::function<void(const HttpResponse&)> onEnd)
        : multi_(multi),
          life_(owner.life()),
          maxBytes_(request.maxBytes),
          onProgress_(owner, std::move(request.onProgress)),
          onEnd_(owner, std::move(onEnd)) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a slow name server
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeout / 1ms)));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        if (request.form.empty()) return;
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, formText(request).c_str());
        // On a reused connection that turns out dead, libcurl would send the form a second time.
        curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    }

    ~Transfer() {
        if (started_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    Transfer(const Transfer&) = delete;

    bool abandoned() const { return !life_->alive; }
    bool ended() const { return ended_; }
    bool sentThisFrame() const { return sentAt_ == scheduler().frameEnd(); }

    void start() {
        if (std::exchange(started_, true)) return;
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) end(CURLE_FAILED_INIT);
    }

    void end(CURLcode result) {
        ended_ = true;
        if (result == CURLE_WRITE_ERROR) result = CURLE_FILESIZE_EXCEEDED;  // receive() refuses nothing else
        if (result != CURLE_OK) {
            response_ = {.errorCode = result, .error = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
    }

    void report() {
        if (response_.body.size() > reported_) {
            reported_ = response_.body.size();
            curl_off_t total = 0;
            curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            onProgress_(reported_, static_cast<std::size_t>(std::max<curl_off_t>(total, 0)));
        }
        if (ended_) onEnd_(response_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.response_.body.size() + count > transfer.maxBytes_) return CURL_WRITEFUNC_ERROR;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::shared_ptr<const Life> life_;
    Seconds sentAt_ = scheduler().frameEnd();
    std::size_t maxBytes_;
    Callback<std::size_t, std::size_t> onProgress_;
    Callback<const HttpResponse&> onEnd_;
    HttpResponse response_;
    std::size_t reported_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpClient::send(const Owner& owner, HttpRequest request,
                      std::function<void(const HttpResponse&)> onEnd) {
    transfers_.push_back(std::make_shared<Transfer>(multi_, owner, std::move(request), std::move(onEnd)));
    if (!polling_.active()) polling_ = eachFrame([this](Seconds) { poll(); });
}

bool HttpClient::finishTransfers(Seconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    dropAbandoned();
    for (const auto& transfer : transfers_) {
        transfer->start();
        for (perform(); !transfer->ended(); perform()) {
            if (Clock::now() > deadline) return false;
            curl_multi_poll(multi_, nullptr, 0, 20, nullptr);
        }
    }
    return true;
}

bool HttpClient::isReachable(const std::string& url) const {
    const std::string host = partOf(url, CURLUPART_HOST);
    const bool loopback = host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos;
    return loopback || host == "[::1]" || host == "localhost" || network() != Network::none;
}

void HttpClient::poll() {
    dropAbandoned();
    // Were one started in its own frame, chance would decide whether that frame also brought the answer.
    for (const auto& transfer : transfers_)
        if (!transfer->sentThisFrame()) transfer->start();
    perform();

    const auto polled = transfers_;  // an answer may send the next request
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->ended(); });
    for (const auto& transfer : polled) transfer->report();
    if (idle()) polling_.cancel();
}

void HttpClient::perform() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->end(message->data.result);
    }
}

void HttpClient::dropAbandoned() {
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->abandoned(); });
}

bool isWebAddress(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

}  // namespace glim
