/*
 * Passes requests for adverts to the native bridge and takes the claim for a watched video to the
 * game server. load() and show() describe each call twice, as a Java method with its JNI signature
 * and as a name with named arguments, and both forms carry the same callback. getVideoAdData()
 * builds the claim that checkRewardedVideoADCoin() posts.
 */
#include "app/publicdata/util/Adverts.h"

#include <fmt/chrono.h>

#include "app/publicdata/Config.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/util/NativeSide.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Crypto.h"

namespace glim {
namespace {

// One method name serves both forms of the call. The signature is fixed here, so each Java method
// loaded through this helper must take the unit's id first and the callback, as an int, second.
void load(const char* method, const std::string& unitId, const NativeCallback& callback) {
    nativeBridge().call({GooglePayUtil, method, "(Ljava/lang/String;I)V", {unitId, callback}},
                        {method, {{"adid", unitId}, {"listener", callback}}});
}

void show(const char* method, const NativeCallback& callback) {
    nativeBridge().call({GooglePayUtil, method, "(I)V", {callback}}, {method, {{"listener", callback}}});
}

}  // namespace

// A missing field reads as false, but a state that is no object throws. Behind nativeAnswer() that
// becomes an answer with nothing, which a caller can tell from a video that did not load.
VideoAdState VideoAdState::parse(const Json& state) {
    if (!state.isObject()) throw JsonError("the state of a video is not an object");
    return {state["loaded"].boolean(false), state["rewarde"].boolean(false)};
}

void Adverts::setRewardedVideoAdid(const Owner& owner, Answer<VideoAdState> answer) {
    load("setGoogleRewardedVideoAdid", config().rewardedVideoUnitId, nativeAnswer(owner, std::move(answer)));
}

void Adverts::setInterstitialAdid(const Owner& owner, std::function<void()> onEnd) {
    load("setGoogleInterstitialAdid", config().interstitialUnitId, nativeEnd(owner, std::move(onEnd)));
}

void Adverts::sendGoogleRewardedVideoAd(const Owner& owner, Answer<VideoAdState> answer) {
    show("sendGoogleRewardedVideoAd", nativeAnswer(owner, std::move(answer)));
}

void Adverts::sendGoogleInterstitialAd(const Owner& owner, std::function<void()> onEnd) {
    show("sendGoogleInterstitialAd", nativeEnd(owner, std::move(onEnd)));
}

// The claim has the shape of a store purchase: pkId, signature, itemType and originalJson are the
// keys that Purchases.cpp sends for Android too. The order goes in as dumped text, not as a nested
// object.
Json Adverts::getVideoAdData(const std::string& productId, Coins coins) {
    const std::string& pkId = gameData().getUserInfo().pkid;
    // Read once, so that orderId and purchaseTime name the same moment. The id uses local time:
    // five past two in the afternoon ends in "14-05-00".
    const std::time_t now = wallClock();
    const Json order =
        Json::object({{"orderId", fmt::format("FreeAd.{:%Y-%m-%d-%H-%M-%S}", fmt::localtime(now))},
                      {"packageName", "a"},
                      {"productId", productId},
                      {"purchaseTime", now},
                      {"purchaseState", 0},
                      {"purchaseToken", "b"},
                      {"developerPayload", "c"}});
    // The total enters the signature alone and has no field of its own in the claim, so another
    // value of coins shows only as another signature. The three parts are joined in this order
    // with nothing between them.
    return Json::object({{"signature", md5(pkId + std::to_string(coins) + config().rewardSigningKey)},
                         {"pkId", pkId},
                         {"itemType", "freead"},
                         {"skuid", productId},
                         {"originalJson", order.dump()}});
}

void Adverts::checkRewardedVideoADCoin(const Json& videoAdData, const Owner& owner,
                                       Answer<ChargeReply> answer) {
    claims_.post(videoAdData, ChargeReply::listener(owner, std::move(answer)));
}

}  // namespace glim
