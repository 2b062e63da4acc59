// Rewarded videos and interstitials, and claiming a video's coins from the game server.
#pragma once

#include "app/publicdata/util/ChargeReply.h"

namespace glim {

struct VideoAdState {
    bool loaded = false;   // after a load: there is a video; after a show: one was shown
    bool rewarde = false;  // the viewer earned the reward

    // Throws JsonError.
    static VideoAdState parse(const Json& state);
};

// Where there is no native side, loading and showing answer at once, with nothing.
class Adverts {
public:
    // These load.
    static void setRewardedVideoAdid(const Owner& owner, Answer<VideoAdState> answer);
    static void setInterstitialAdid(const Owner& owner, std::function<void()> onEnd = {});
    // These show what was loaded.
    static void sendGoogleRewardedVideoAd(const Owner& owner, Answer<VideoAdState> answer);
    static void sendGoogleInterstitialAd(const Owner& owner, std::function<void()> onEnd = {});

    // The signed claim for a video that was watched; `coins` is the player's total.
    static Json getVideoAdData(const std::string& productId, Coins coins);
    // The claim is made even if `owner` goes meanwhile.
    void checkRewardedVideoADCoin(const Json& videoAdData, const Owner& owner, Answer<ChargeReply> answer);

private:
    Servlet claims_{"ChargeOrder"};
};

}  // namespace glim
