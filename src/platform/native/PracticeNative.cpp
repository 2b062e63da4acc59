#include "platform/native/PracticeNative.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace glim {
namespace {

constexpr std::size_t callsKept = 200;
constexpr const char* facebookId = "100000000000001";
constexpr const char* facebookName = "Pat Player";
constexpr const char* accessToken = "practice-access-token";
constexpr const char* invitedFriends = R"(["100000000000101","100000000000102"])";

// Keeps a callback aside, and gives what the record shows for the argument.
Json recorded(const NativeValue& argument, NativeCallback& callback) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&argument)) return *number;
    callback = std::get<NativeCallback>(argument);
    return "<callback>";
}

std::string videoAdState(bool loaded, bool rewarde) {
    return Json::object({{"loaded", loaded}, {"rewarde", rewarde}}).dump();
}

}  // namespace

NativeResult PracticeNative::callAndroid(const AndroidCall& call) {
    NativeCallback callback;
    Json arguments = Json::array();
    for (const NativeValue& argument : call.arguments) arguments.push(recorded(argument, callback));
    return serve({call.classPath, call.method, call.signature, arguments}, callback);
}

NativeResult PracticeNative::callIos(const IosCall& call) {
    NativeCallback callback;
    Json arguments = Json::object();
    for (const auto& [key, argument] : call.arguments) arguments.set(key, recorded(argument, callback));
    return serve({"AppController", call.method, "", arguments}, callback);
}

void PracticeNative::addWebView(Size size, const Owner& parent) {
    webView_ = parent;
    webPage_.clear();
    record({"WebView", "addWebView", "", Json::array({size.width, size.height})});
}

void PracticeNative::loadLuaURL(const std::string& url) {
    webPage_ = url.substr(0, url.find('?'));
    record({"WebView", "loadLuaURL", "", Json::array({webPage_})});
}

void PracticeNative::leaveUnfinished(const std::string& productId) {
    unfinished_.push_back(productId);
    if (platform_ == Platform::ios) after(answerDelay, [this] { reportUnfinished(); });
}

NativeResult PracticeNative::serve(const Call& call, const NativeCallback& callback) {
    record(call);
    if (call.method == "getDeviceId") return desktopDeviceId();
    if (call.method == "queryCurAccessToken" || call.method == "queryFbToken")
        return outcome == Outcome::fail ? NativeResult() : accessToken;
    if (call.method == "queryUnFinshed") after(answerDelay, [this] { reportUnfinished(); });
    if (callback) after(answerDelay, [callback, text = answerTo(call)] { callback(text); });
    return "";
}

std::string PracticeNative::answerTo(const Call& call) const {
    const std::string& method = call.method;
    if (method == "setGoogleRewardedVideoAdid") return videoAdState(outcome != Outcome::fail, false);
    if (method == "sendGoogleRewardedVideoAd")
        return videoAdState(outcome != Outcome::fail, outcome == Outcome::succeed);
    if (outcome != Outcome::succeed) return nativeFailure;

    if (method == "buyProduct") {
        const Json productId = platform_ == Platform::ios ? call.arguments["product_id"] : call.arguments[0];
        return purchase(productId.text()).dump();
    }
    if (method == "login" || method == "loginFacebook") {
        const Json picture = Json::object({{"data", Json::object({{"url", facebookPicture}})}});
        return Json::object({{"id", facebookId}, {"name", facebookName}, {"picture", picture}}).dump();
    }
    if (method == "sendshowInviteView" || method == "showInviteView" || method == "sendInvitableFriends")
        return invitedFriends;
    return "1";
}

Json PracticeNative::purchase(const std::string& productId) const {
    // Not the game's seeded dice: the server pays an order once, and remembers those of earlier runs.
    const std::string orderId = fmt::format("Practice.{:016x}", Random::freshSeed());
    const std::string receipt = Json::object({{"orderId", orderId}, {"productId", productId}}).dump();
    if (platform_ == Platform::ios) return Json::object({{"receipt", receipt}, {"productId", productId}});
    return Json::object({{"productId", productId},
                         {"orderId", orderId},
                         {"token", "practice-purchase-token"},
                         {"originalJson", receipt},
                         {"signature", "practice-signature"},
                         {"itemType", "inapp"}});
}

void PracticeNative::reportUnfinished() {
    auto& report = platform_ == Platform::ios ? checkConSumeChargeIOS : checkConSumeCharge;
    for (const std::string& productId : std::exchange(unfinished_, {}))
        report.raise(purchase(productId).dump());
}

void PracticeNative::record(const Call& call) {
    // The arguments stay out of the log: some hold the player key.
    log::info("native call: {}.{}", call.className, call.method);
    calls_.push_back(call);
    if (calls_.size() > callsKept) calls_.pop_front();
}

}  // namespace glim
