#include "app/theme1017/Machine.h"

#include <fmt/format.h>

#include "app/publicdata/MusicPlay.h"
#include "app/theme1017/Descriptor.h"
#include "app/theme1017/SmallGameLayer.h"

namespace glim::theme1017 {
namespace {

const Animation fireworks{"1017_freespin_bg_effect_anim", "1017_freespin_bg_effect_anim_active"};
constexpr const char* breathFile = "1017_freespin_effect_anim_1";
constexpr Seconds breathStep = 0.1s;  // times the cell's number, from 1
constexpr Seconds markerStep = 0.3s;  // the same
constexpr Seconds markerFlight = 0.5s;
constexpr double markerScale = 0.4;
constexpr Seconds afterMarkers = 0.3s;

}  // namespace

// The free spins that the dragon breathes on turn their high symbols wild.
void Machine::readReply(SpinReply& reply) {
    addBoard_ = AddBoard::read(reply);
    if (reply.act == paidSpinAct) return;
    for (Outcome& spin : reply.spins) {
        spin.dhWildPos.clear();
        if (spin.result["changeBoard"].integer(0) <= 0) continue;
        for (const Cell cell : spin.board.cells())
            if (const CellId id = spin.board[cell].id; id >= FirstHigh && id <= Color_Max)
                spin.dhWildPos.push_back(cell);
    }
}

// Both shows follow the reels' rest at once, without the usual pause.
Task Machine::onReelsAtRest() {
    if (auto pick = std::exchange(addBoard_, {})) {
        co_await openEnvelopes(std::move(*pick));
    } else if (!outcome().dhWildPos.empty()) {
        co_await executeFreeSpecialEvent();
    } else {
        co_await SlotMachineLayer::onReelsAtRest();
    }
}

Task Machine::openEnvelopes(AddBoard pick) {
    // The board's own win counts first, without coin piles; a wild shows nothing before its markers.
    const Coins plain = std::exchange(outcome().win, pick.winTotal);
    if (pick.addType != PickType::wild) showInterimWin(plain);
    gscene().counters().piles().hide();
    auto& screen = onOverlay<SmallGameLayer>(SlotZorder::bigWinDepth, pick.addType);
    co_await screen.play();
    if (pick.addType == PickType::wild) {
        const Task markers = showChangeWild(pick);
        screen.onClose();
        co_await markers;
        outcome().lines = std::move(pick.lines);
    } else {
        screen.onClose();
    }
}

// The marked cells keep their own symbols, which play their own effects on the award's lines.
Task Machine::showChangeWild(const AddBoard& pick) {
    const std::vector<Cell> cells = outcome().board.cellsOf(pick.changeEle.id);
    Seconds flights{};
    for (int k = 1; k <= std::ssize(cells); ++k) {
        Sprite& marker =
            untilNextSpin(addChild<Sprite>(SlotZorder::gunDepth, awardImage(PickType::wild), screenCenter()));
        marker.setName("wild_marker");
        marker.tween()
            .wait(markerStep * k)
            .moveTo(grid().center(cells[k - 1]), markerFlight)
            .with()
            .scaleTo(markerScale, markerFlight);
        flights = markerStep * k + markerFlight;
    }
    co_await wait(flights + afterMarkers);
}

// The free spin's lines are already those of the wilds.
Task Machine::executeFreeSpecialEvent() {
    std::vector<Task> breaths;
    int k = 0;
    for (const Cell cell : outcome().dhWildPos) {
        outcome().board[cell] = {WildId};
        breaths.push_back(breathe(cell, breathStep * ++k));
    }
    for (const Task& breath : breaths) co_await breath;
}

Task Machine::breathe(Cell cell, Seconds delay) {
    Armature& fire =
        untilNextSpin(addChild<Armature>(SlotZorder::baseElementDepth, breathFile, grid().center(cell)));
    fire.setName("dragon_breath");
    co_await wait(delay);
    musicPlay().playThemeSound("wild_d");
    co_await fire.play("1017_freespin_effect_anim_1");
    reels().setAElementSpriteFrame(cell, fmt::format("{}.png", WildId));
    co_await fire.play("1017_freespin_effect_anim_2");
    fire.removeFromParent();
}

// Fireworks burst over the street from the trigger until the free spins are collected.
Task Machine::celebrateFreeSpins() {
    untilRoundEnd(play(fireworks, *this, screenCenter(), SlotZorder::effectDepth));
    return SlotMachineLayer::celebrateFreeSpins();
}

}  // namespace glim::theme1017
