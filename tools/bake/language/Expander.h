// Replaces variables, loops, conditions and styles by the plain statements that they stand for.
#pragma once

#include "tools/bake/language/Library.h"

namespace bake {

std::vector<Statement> expand(const std::vector<Statement>& file, const Library& library);

}  // namespace bake
