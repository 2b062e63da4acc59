// One whole bake: reads the recipes, plans their jobs and runs those that are out of date.
#pragma once

#include "tools/bake/base/Runner.h"

namespace bake {

/// A fault in one recipe is reported in the outcome and does not keep the others from being baked.
Outcome bakeAll(const Settings& settings);

}  // namespace bake
