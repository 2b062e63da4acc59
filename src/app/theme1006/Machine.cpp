#include "app/theme1006/Machine.h"

#include <cmath>

#include "app/machine/kits/WildRun.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1006/Descriptor.h"

namespace glim::theme1006 {
namespace {

constexpr const char* angelFile = "1006_extract_effect_1";
constexpr const char* hovering = "1006_extract_effect_1_actve_2";  // it loops
constexpr const char* shooting = "1006_extract_effect_1_actve_3";
constexpr Seconds flight = 0.5s;         // from one target to the next
constexpr Seconds landing = 1s;          // from a shot to its wild
constexpr Seconds lingerPerWild = 0.7s;  // once the last shot is over, before the angel goes
constexpr Seconds fade = 0.4s;

}  // namespace

Task Machine::holdReels() {
    const std::vector<Cell>& targets = outcome().dhWildPos;
    if (spinKind() != SpinKind::paid || targets.empty()) return {};
    return sendAngel(targets);
}

// She hovers over each target for one beat before she shoots; the reels turn on until her last shot is over.
Task Machine::sendAngel(std::vector<Cell> targets) {
    const auto aim = [this](Cell cell) { return grid().center(cell) + Vec2{0, -4}; };
    Node& shade = untilNextSpin(addChild<RectClip>(SlotZorder::baseElementDepth, grid().window()));
    shade.addChild<Sprite>(0, "blackbg.png", screenCenter()).setOpacity(200);
    Armature& angel =
        untilNextSpin(addChild<Armature>(SlotZorder::gunDepth, angelFile, aim(targets.front())));
    angel.loop(hovering);

    // Her beats start afresh as a shot ends, and she shoots at the first beat to end once she has arrived
    // over the next target.
    const Seconds beat = angel.duration(hovering), shot = angel.duration(shooting);
    const Seconds overNext = beat > 0s ? beat * (std::floor(flight / beat) + 1) : flight;
    std::size_t next = 1;
    const WildRun run{.targets = targets,
                      .lead = beat,
                      .interval = shot + overNext,
                      .shoot =
                          [&](Cell) {
                              const bool more = next < targets.size();
                              shoot(angel, more ? std::optional(aim(targets[next++])) : std::nullopt);
                          },
                      .landing = landing,
                      .land = [this](Cell target) { genNewWild(target); },
                      .reels = &reels()};
    co_await layWilds(*this, run);
    co_await wait(shot);

    const Seconds linger = lingerPerWild * std::ssize(targets);
    for (Node* node : {static_cast<Node*>(&angel), &shade}) node->tween().wait(linger).fadeOut(fade).remove();
}

Task Machine::shoot(Armature& angel, std::optional<Vec2> next) {
    musicPlay().playThemeSound("wild_d", 2s);
    co_await angel.play(shooting);
    angel.loop(hovering);
    if (next) angel.tween().moveTo(*next, flight);
}

void Machine::genNewWild(Cell target) {
    flashRed(playEffeft(laidWild, grid().center(target)));
}

}  // namespace glim::theme1006
