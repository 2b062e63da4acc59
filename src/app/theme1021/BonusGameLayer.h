// The fairies' wheel, beside the table of its prizes.
#pragma once

#include "app/machine/kits/PrizeWheel.h"

namespace glim::theme1021 {

// Opens it on the parent.
fairy::BonusGameLayer& addWheel(Node& parent, int depth);

}  // namespace glim::theme1021
