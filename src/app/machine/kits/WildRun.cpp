/*
 * Fires at the targets one after another and schedules each landing as a job of its own, while a
 * second task waits for the reels to stop and cancels the jobs in the shared list.
 */
#include "app/machine/kits/WildRun.h"

#include <memory>
#include <utility>

namespace glim {
namespace {

using Landings = std::shared_ptr<std::vector<Job>>;

Task dropAtRest(Node& /*machine*/, SlotReelWidget& reels, Landings due) {
    co_await reels.spinEnd.next();
    for (Job& landing : *due) landing.cancel();
}

}  // namespace

Task layWilds(Node& machine, WildRun run) {
    // Shared, because `dropAtRest` can still be waiting when this task has ended with its last
    // shot.
    const auto due = std::make_shared<std::vector<Job>>();
    if (run.land && run.reels) dropAtRest(machine, *run.reels, due);
    for (Seconds pause = run.lead; const Cell target : run.targets) {
        // The first pass waits `lead`, the later ones `interval`: 1s and 0.5s put the shots at 1s,
        // 1.5s and 2s.
        co_await wait(std::exchange(pause, run.interval));
        if (run.shoot) run.shoot(target);
        if (run.land) due->push_back(machine.after(run.landing, [land = run.land, target] { land(target); }));
    }
}

void flashRed(Node& wild) {
    wild.tween().wait(0.3s).tintTo(Color::hex(0xff0000), 0.25s).tintTo(Color::white(), 0.25s);
}

}  // namespace glim
