// Baked pictures side by side with their names, to look them over at a glance.
#pragma once

#include "tools/bake/base/Files.h"

namespace bake {

/// Shows the pictures below `build` whose "folder/name" or name matches the shell pattern.
void writeContactSheet(const Path& build, const std::string& pattern, const Path& output);

}  // namespace bake
