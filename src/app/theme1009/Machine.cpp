#include "app/theme1009/Machine.h"

#include "app/machine/kits/WildRun.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1009/Descriptor.h"

namespace glim::theme1009 {
namespace {

constexpr const char* cameraFile = "1009_canema_anim";
constexpr const char* snapping = "1009_canema_anim_hit";
constexpr int backdropDepth = SlotZorder::randWildDepth + 1;
constexpr Seconds beforeCamera = 1s;
constexpr Seconds glide = 0.2s;        // from one cell to the next
constexpr Seconds aiming = 1s;         // over a cell, before the shot
constexpr Seconds afterLastShot = 1s;  // until the reels are let go
constexpr Seconds beforeBonusPopup = 0.5s;

}  // namespace

// The board already holds the wilds; the camera lays their pictures on the held reels, in the server's order.
Task Machine::holdReels() {
    std::vector<Vec2> points = paidWildPlaces({0, 5});
    if (points.empty()) return {};
    return canemaToRandomWild(std::move(points));
}

// It snaps each cell once, leaves its wild, and glides to the next; a second after the last, the reels go.
Task Machine::canemaToRandomWild(std::vector<Vec2> posarray) {
    co_await wait(beforeCamera);
    Armature& camera = untilNextSpin(addChild<Armature>(SlotZorder::gunDepth, cameraFile, posarray.front()));
    Sprite& gunblackbg = untilNextSpin(addChild<Sprite>(backdropDepth, "blackbg.png", screenCenter()));
    gunblackbg.setOpacity(200);
    for (std::size_t index = 0; index < posarray.size(); ++index) {
        if (index > 0) {
            co_await camera.tween().moveTo(posarray[index], glide);
            co_await wait(aiming);
        }
        musicPlay().playThemeSound("wild_d", 2s);
        co_await camera.play(snapping);
        genNewWild(posarray[index]);
        camera.stop();
    }
    camera.setVisible(false);
    co_await wait(afterLastShot);
    gunblackbg.removeFromParent();
}

void Machine::genNewWild(Vec2 pos) {
    Sprite& wild = randWildArray.add(addChild<Sprite>(SlotZorder::gunDepth, "110901.png", pos));
    wild.setName("random_wild");
    flashRed(wild);
}

// The pictures stay until the result is read; from then on the reels show the wilds themselves.
Task Machine::onReelsAtRest() {
    co_await SlotMachineLayer::onReelsAtRest();
    randWildArray.dismissAll();
}

// The screen stands clear of the celebration for a moment before the pop-up.
Task Machine::celebrateBonus() {
    co_await SlotMachineLayer::celebrateBonus();
    co_await wait(beforeBonusPopup);
}

Coins Machine::readBonus(const Json& result) {
    tiles_ = TileOutcome::parse(result);
    setBonusBase(tiles_.winTotleBet / std::max(1, gscene().hud().bets.curBetNum()));
    return tiles_.winTotleBet;
}

Task Machine::playBonusGame() {
    co_await playGame<BonusGameLayer>(SlotZorder::bigWinDepth + 1, tiles_);
}

void Machine::onRoundEnd() {
    randWildArray.dismissAll();
}

}  // namespace glim::theme1009
