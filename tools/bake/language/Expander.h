// Replaces variables, loops, conditions and styles by the plain statements that they stand for.
#pragma once

#include "tools/bake/base/Files.h"
#include "tools/bake/language/Library.h"

namespace bake {

/// `source` is the directory that `load` statements count from.
std::vector<Statement> expand(const std::vector<Statement>& file, const Library& library, const Path& source);

}  // namespace bake
