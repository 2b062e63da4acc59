// The rainbow wheel, with its prize above it and the four greatest prizes beside it.
#pragma once

#include "app/machine/kits/PrizeWheel.h"

namespace glim::theme1019 {

// Opens it on the parent.
fairy::BonusGameLayer& addWheel(Node& parent, int depth);

}  // namespace glim::theme1019
