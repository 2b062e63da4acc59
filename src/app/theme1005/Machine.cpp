#include "app/theme1005/Machine.h"

#include <fmt/format.h>

#include "app/publicdata/MusicPlay.h"
#include "app/theme1005/Descriptor.h"

namespace glim::theme1005 {
namespace {

constexpr Seconds beforeCakes = 1.5s;  // from the board's own win to the screen
constexpr double badgeArc = 200;
constexpr Seconds badgeFlight = 1s;
constexpr int badgeDepth = 10;
constexpr Seconds labelsLeave = 0.8s;  // after the screen
constexpr Seconds labelFlight = 1s;
constexpr Seconds wildsShown = 1.9s;  // after the screen, the award follows
constexpr Seconds shadeFade = 1s;
constexpr double labelNudges[] = {2, -3, 0, -1.5, -4, -3};  // by column, from its anchor

}  // namespace

void Machine::readReply(SpinReply& reply) {
    cake_ = AddBoard::read(reply);
}

Task Machine::onReelsAtRest() {
    if (auto cake = std::exchange(cake_, {})) co_await serveCake(std::move(*cake));
    co_await SlotMachineLayer::onReelsAtRest();
}

Task Machine::serveCake(AddBoard cake) {
    Outcome& spin = outcome();
    const Coins plain = std::exchange(spin.win, cake.winTotal);
    // It counts on in the win box over the opening cakes, its coins raining until it lands.
    showInterimWin(plain);
    gscene().counters().piles().hide();
    co_await wait(beforeCakes);

    CakeScreen& screen = untilRoundEnd(addChild<CakeScreen>(SlotZorder::bigWinDepth, gscene(), cake));
    co_await screen.play();
    const Vec2 picked = screen.pickedAt();
    screen.removeFromParent();

    if (cake.addType == CakeType::wild) {
        co_await layWildLabels(cake.changeEle);
        spin.lines = std::move(cake.lines);
    } else {
        co_await jumpBadge(cake.addType, picked);
    }
}

Task Machine::jumpBadge(CakeType type, Vec2 from) {
    Sprite& badge = untilNextSpin(gscene().overlay().addChild<Sprite>(badgeDepth, prizeImage(type), from));
    badge.setName("cake_badge");
    co_await badge.tween().jumpTo({screenCenter().x - 11, 50}, badgeArc, 1, badgeFlight);
    badge.removeFromParent();
}

// A label lands on every cell of the sweet, and stays until the next spin; a cell of a taller symbol never
// matches.
Task Machine::layWildLabels(const CellString& symbol) {
    const Vec2 center = screenCenter();
    Node& shade = untilNextSpin(addChild<Sprite>(SlotZorder::resultLineDepth, "blackbg.png", center));
    shade.setScale(1.5).setOpacity(250);
    shade.tween().fadeOut(shadeFade).remove();
    Node& lead = untilNextSpin(addChild<Sprite>(SlotZorder::resultLineDepth, "1005_label.png", center));
    lead.setOpacity(0);
    lead.tween().fadeIn(shadeFade);

    co_await wait(labelsLeave);
    for (const Cell cell : outcome().board.cells()) {
        if (outcome().board[cell] != symbol) continue;
        Node& label = untilNextSpin(addChild<Sprite>(SlotZorder::bigWinDepth - 1, "1005_label.png", center));
        label.setName("moveWild");
        label.tween().moveTo(
            grid().center(cell) + grid().nudge(cell.col) + Vec2{labelNudges[cell.col - 1], 0}, labelFlight);
    }
    lead.removeFromParent();
    co_await wait(wildsShown - labelsLeave);
}

void Machine::fillFreeSpinStart(Layout& popup, int count) {
    popup.sprite("freeSpinCount").setImage(fmt::format("1005_freespin_{}.png", count));
}

}  // namespace glim::theme1005
