/*
 * Waits the lead before the first target and the interval before each later one, shooting as each
 * wait ends.
 */
#include "app/machine/WildRun.h"

#include <utility>

namespace glim {

Task layWilds(Node& /*machine*/, WildRun run) {
    for (Seconds pause = run.lead; const Cell target : run.targets) {
        co_await wait(std::exchange(pause, run.interval));
        run.shoot(target);
    }
}

void flashRed(Node& wild) {
    wild.tween().wait(0.3s).tintTo(Color::hex(0xff0000), 0.25s).tintTo(Color::white(), 0.25s);
}

}  // namespace glim
