#include "app/machine/WildRun.h"

#include <utility>

namespace glim {

Task layWilds(Node& /*machine*/, WildRun run) {
    for (Seconds pause = run.lead; const Cell target : run.targets) {
        co_await wait(std::exchange(pause, run.interval));
        run.shoot(target);
    }
}

}  // namespace glim
