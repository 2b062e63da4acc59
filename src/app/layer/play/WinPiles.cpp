/*
 * Grows one to three piles by the size of the win, then sinks them while coins fly off. The piles_
 * list holds the piles not yet being cleared; clearing takes the list over first, so a second call
 * finds nothing to do. The clearing_ job lasts as long as the sinking and holds off
 * instantPileCoins meanwhile.
 */
#include "app/layer/play/WinPiles.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "app/layer/common/Flight.h"
#include "app/layer/common/HudScale.h"
#include "app/publicdata/MusicPlay.h"

namespace glim {
namespace {

constexpr std::string_view pileFrames = "gold_group_f0{}.png";
constexpr std::array topFrames{6, 8, 7};
constexpr std::array<Seconds, 3> growDelays{0s, 0.48s, 1.12s};
constexpr Seconds sinkPerFrame = 0.06s;
constexpr int frontDepth = 1;

// Wins of 500 and 1000 still belong to the smaller group: 500 gives one pile, 501 two and 1001
// three.
int pileCount(Coins win, bool bigWin) {
    if (bigWin || win > 1000) return 3;
    return win > 500 ? 2 : 1;
}

void stopSounds() {
    musicPlay().stopCollectCoinEft();
    musicPlay().stopFlyCoinEft();
}

}  // namespace

Sprite& WinPiles::addPile(int index, int count, int frames) {
    const bool inFront = index == 1;
    // Three piles stand 95, 117 and 139 right of the centre; two stand at 115 and 137. The second
    // is lower and in front.
    const Vec2 place{screenCenter().x + (count == 3 ? 95 : 115) + 22 * index, inFront ? 44 : 50};
    auto& pile = addChild<Sprite>(inFront ? frontDepth : 0, "", place);
    pile.setAnchor({0.5, 0});
    piles_.push_back({&pile, frames});
    return pile;
}

void WinPiles::toPileCoins(Coins win, bool bigWin, bool hurried) {
    // Drops the wait of an earlier clearing, so that instantPileCoins can replace these new piles.
    clearing_ = {};
    const Seconds perFrame = hurried ? 0.05s : 0.09s;
    const int count = pileCount(win, bigWin);
    for (int i = 0; i < count; ++i) {
        Sprite& pile = addPile(i, count, topFrames[i] + 1);
        const auto grow = [&pile, i, perFrame] {
            pile.animate(frameNames(pileFrames, 0, topFrames[i]), perFrame);
        };
        pile.setOpacity(0).tween().wait(growDelays[i]).fadeIn(0.01s).call(grow);
        musicPlay().collectCoinEft();
    }
}

void WinPiles::instantPileCoins(Coins win, bool bigWin) {
    if (clearing_.active()) return;
    stopSounds();
    musicPlay().flyCoinEft();
    for (const Pile& pile : std::exchange(piles_, {})) pile.sprite->removeFromParent();
    if (win <= 0) return;

    const int count = pileCount(win, bigWin);
    for (int i = 0; i < count; ++i) {
        // The top picture is already showing, so one frame fewer is recorded and the sinking
        // starts a picture lower.
        addPile(i, count, topFrames[i]).setImage(fmt::format(pileFrames, topFrames[i]));
    }
    after(0.05s, [this] { clearCoinPiles(); });
}

void WinPiles::clearCoinPiles(bool sinking) {
    musicPlay().stopCollectCoinEft();
    if (piles_.empty()) return;

    const auto piles = std::exchange(piles_, {});
    if (!sinking) {
        for (const Pile& pile : piles) pile.sprite->removeFromParent();
        flyCoins(piles.size());
        return;
    }
    Seconds delay{};
    for (auto pile = piles.rbegin(); pile != piles.rend(); ++pile) {
        const auto sink = [sprite = pile->sprite, top = pile->frames - 1] {
            // A pile cleared before its growth began is still transparent.
            sprite->setOpacity(255);
            sprite->animate(frameNames(pileFrames, top, 0), sinkPerFrame).remove();
        };
        // Growth must stop before the sinking, and a pile put out of sight by hide() has to show
        // again.
        pile->sprite->stopAll();
        pile->sprite->setVisible(true).after(delay, sink);
        // Each pile waits for the newer ones. With 7, 9 and 8 frames the third starts at once, the
        // second at 0.48 s and the first at 1.02 s; all are down at 1.44 s.
        delay += sinkPerFrame * pile->frames;
    }
    clearing_ = tween().wait(delay);
    flyCoins(piles.size());
}

void WinPiles::flyCoins(std::size_t piles) {
    musicPlay().flyCoinEft();
    // Three piles send ten coins, the last leaving after 9 * 0.15 = 1.35 s.
    const int coins = piles == 3 ? 10 : piles == 2 ? 7 : 5;
    const Seconds gap = coins == 5 ? 0.1s : 0.15s;
    const auto flight =
        Flight::swingingLeft({screenCenter().x + 100, 50}, {180 * hudScale(), screenSize().height - 27});
    for (int i = 0; i < coins; ++i) fly(*this, frontDepth, flyingCoinImage, flight, gap * i);
}

void WinPiles::hide() {
    stopSounds();
    for (const Pile& pile : piles_) pile.sprite->setVisible(false);
}

}  // namespace glim
