// Writes the update lists through which the content server offers what was baked. See docs/updates.md.
#pragma once

#include "tools/bake/base/Files.h"

namespace bake {

/// A list whose files have changed gets a higher version, so that devices which hold the old ones fetch them.
void writeUpdateLists(const Path& build);

}  // namespace bake
