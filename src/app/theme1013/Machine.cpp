#include "app/theme1013/Machine.h"

#include <numeric>

#include "app/theme1013/CoinPickLayer.h"
#include "app/theme1013/Descriptor.h"
#include "app/theme1013/TokenGameLayer.h"

namespace glim::theme1013 {
namespace {

std::vector<Coins> awards(const Json& list) {
    return list.map([](const Json& entry) { return parseAmount(entry["awardNum"]); });
}

}  // namespace

// The pop-up's sum is what the stalls show; a list longer than the stalls shows no more than them.
Coins Machine::readBonus(const Json& result) {
    coin_ = static_cast<int>(parseAmount(result["winSt1"]["awardNum"]));
    picks_ = awards(result["winSt2"]);
    others_ = awards(result["awardSt2"]);
    const auto shown = picks_.begin() + std::min<std::ptrdiff_t>(std::ssize(picks_), TokenGameLayer::stalls);
    setBonusBase(std::accumulate(picks_.begin(), shown, Coins{0}));
    return parseAmount(result["winTotalBet"]);
}

Task Machine::playBonusGame() {
    auto& coins = onOverlay<CoinPickLayer>(SlotZorder::bigWinDepth);
    makeWayFor(coins);  // its sign stands where the title sign does
    co_await coins.play(coin_);
    coins.removeFromParent();

    auto& stalls = onOverlay<TokenGameLayer>(99, others_);
    co_await stalls.play(picks_);
    stalls.removeFromParent();
}

}  // namespace glim::theme1013
