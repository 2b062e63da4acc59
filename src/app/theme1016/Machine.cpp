/*
 * Runs the extra events of a spin around the base layer's steps. On paid spins the reply is
 * rewritten before the reels stop on it, and the promised reshuffle and stars play once they rest.
 * On free spins a long wild covers one column, and darts lay wilds while the reels are held. What
 * the reply announced is kept in events_ until the reels are at rest.
 */
#include "app/theme1016/Machine.h"

#include "app/machine/kits/WildRun.h"
#include "app/machine/kits/WildWhirl.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1016/Descriptor.h"
#include "platform/core/Runtime.h"

namespace glim::theme1016 {
namespace {

constexpr int starDepth = 10;
constexpr Seconds dartInterval = 1s;
const WhirlStyle reshuffleStyle{.wild = wildFigure, .wildId = WildId, .sound = "wild_d", .afterFill = 0.5s};

}  // namespace

Machine::Machine() : SlotMachineLayer(describe()) {
    const auto [width, height] = screenSize();
    const Animation flower{"1016_flower", "1016_flower_anim_ui"};
    play(flower, *this, {0, height - 60}, SlotZorder::fiveofakindDepth);
    play(flower, *this, {width, height - 60}, SlotZorder::fiveofakindDepth).setScale({-1, 1});
    // The roof that a tablet shows under the top bar stands over the flowers' corners, at their depth.
    if (config().Device_Is_Ipad) {
        addChild<Sprite>(SlotZorder::fiveofakindDepth, "1016_backgroud_1.png", Vec2{width / 2, height - 20})
            .setAnchor({0.5, 1});
    }
}

// The long wild stays up after its free spins, until the next paid one.
void Machine::onSpinStart(SpinKind kind) {
    reels().setColVisible(longWildColumn, kind == SpinKind::paid);
    if (kind == SpinKind::paid) {
        dismiss(longWildEft_);
    } else if (!longWildEft_) {
        // Made on the first spin that isn't paid and kept by its handle, so later free spins find
        // it standing and don't start it again.
        longWildEft_ = play({"1016_longwild_anim", "1016_longwild_anim_hit"}, *this,
                            grid().columnCenter(longWildColumn));
    }
}

void Machine::readReply(SpinReply& reply) {
    Events events{.stars = StarExperience::hold(reply, forCoins())};
    if (spinKind() == SpinKind::paid) {
        Outcome& spin = reply.spins.front();
        events.reshuffle = forCoins() && spin.result["isRestEle"].integer(0) > 0;
        // With the places cleared, the loop below leaves the board alone. In a reshuffle it puts a
        // random low symbol, 101601 to 101605, on each place, so that the reels don't give the
        // wilds away; reshuffle() writes them in later.
        if (!events.reshuffle) spin.dhWildPos.clear();
        for (const Cell cell : spin.dhWildPos) spin.board[cell] = {dice().between(firstLowId, lastLowId)};
    }
    events_ = std::move(events);
}

Task Machine::holdReels() {
    return spinKind() == SpinKind::free && !outcome().dhWildPos.empty() ? gunToRandomWild() : Task();
}

Task Machine::gunToRandomWild() {
    Node& shade = untilNextSpin(addChild<RectClip>(SlotZorder::baseElementDepth, grid().window()));
    shade.addChild<Sprite>(0, "blackbg.png", screenCenter()).setOpacity(200);

    // The run's callback overwrites this with each dart, so after layWilds it holds the latest
    // throw. It must be awaited after the run, or the veil would start to lift while that dart is
    // still playing.
    Task lastDart;
    const WildRun run{outcome().dhWildPos, dartInterval, dartInterval,
                      [&](Cell target) { lastDart = throwDart(grid().center(target)); }};
    co_await layWilds(*this, run);
    co_await lastDart;
    shade.tween().fadeOut(0.3s).remove();
}

Task Machine::throwDart(Vec2 point) {
    musicPlay().playThemeSound("wild_d", 1s);
    Armature& dart = untilNextSpin(addChild<Armature>(SlotZorder::gunDepth, "1016_dart_anim", point));
    co_await dart.play("1016_dart_anim_hit");
    flashRed(playEffeft(wildFigure, point));
}

Task Machine::onReelsAtRest() {
    const bool stars = spinKind() == SpinKind::paid && events_.stars.addExp > 0;
    if (events_.reshuffle) co_await reshuffle();
    if (stars) co_await sendStars();
    // The base step is left out in one case only: a reshuffle without stars.
    if (stars || !events_.reshuffle) co_await SlotMachineLayer::onReelsAtRest();
}

Task Machine::reshuffle() {
    // The wilds replace the decoys from readReply() before the whirl starts.
    for (const Cell cell : outcome().dhWildPos) outcome().board[cell] = {WildId};
    return untilNextSpin(
               addChild<WildWhirl>(SlotZorder::effectDepth, reels(), reshuffleStyle, outcome().dhWildPos))
        .executeSpecialEvent();
}

Task Machine::sendStars() {
    return onOverlay<Stars>(starDepth, gscene(), events_.stars, "1016_star.png").doStarExpEvent(grid());
}

Task Machine::onLinesDrawn() {
    if (spinKind() == SpinKind::free) lines().skipColumn(longWildColumn);
    return {};
}

}  // namespace glim::theme1016
