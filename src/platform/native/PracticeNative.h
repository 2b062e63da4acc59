// Stands in for a phone's native side in practice play: the store, videos, Facebook, mail and the web view.
#pragma once

#include <deque>

#include "platform/core/Json.h"
#include "platform/native/NativeBridge.h"

namespace glim {

class PracticeNative : public NativeBridge, public Owner {
public:
    // A cancelled video was shown but not watched to its end; a failed one could not be had at all.
    enum class Outcome { succeed, fail, cancel };

    struct Call {
        std::string className;
        std::string method;
        std::string signature;  // Android only
        Json arguments;         // a list on Android, an object on iOS; a callback reads "<callback>"
    };

    static constexpr Seconds answerDelay = 0.4s;

    explicit PracticeNative(std::filesystem::path writableDir, Platform platform = Platform::android)
        : NativeBridge(std::move(writableDir)), platform_(platform) {}

    void actAs(Platform platform) { platform_ = platform; }

    // Has the store hold a purchase that was paid for but never reported. Android tells of it when asked,
    // iOS of its own accord.
    void leaveUnfinished(const std::string& productId);

    // The latest ones, oldest first.
    const std::deque<Call>& calls() const { return calls_; }
    // Where the open web view was sent, without the query, which signs the player in. Empty when none is
    // open.
    std::string webPage() const { return webView_ ? webPage_ : ""; }

    Platform platform() const override { return platform_; }
    NativeResult callAndroid(const AndroidCall& call) override;
    NativeResult callIos(const IosCall& call) override;
    void addWebView(Size size, const Owner& parent) override;
    void loadLuaURL(const std::string& url) override;

    // How the calls from now on end.
    Outcome outcome = Outcome::succeed;
    // The address of the practice Facebook user's picture.
    std::string facebookPicture;

private:
    NativeResult serve(const Call& call, const NativeCallback& callback);
    std::string answerTo(const Call& call) const;
    Json purchase(const std::string& productId) const;
    void reportUnfinished();
    void record(const Call& call);

    Platform platform_;
    std::deque<Call> calls_;
    std::vector<std::string> unfinished_;
    Handle<const Owner> webView_;
    std::string webPage_;
};

}  // namespace glim
