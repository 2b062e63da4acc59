// The `sound` and `music` statements, as docs/sound.md describes them.
#pragma once

#include "tools/bake/base/Planner.h"
#include "tools/bake/sound/Wave.h"

namespace bake {

/// The finished samples of either statement, before they are encoded.
sound::Stereo synthesise(const Statement& recipe);

void planSound(const Statement& recipe, const Planner& planner);

}  // namespace bake
