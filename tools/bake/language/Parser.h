// Reads the text of a recipe into statements, leaving variables, loops and styles as they are written.
#pragma once

#include "tools/bake/base/Recipe.h"

namespace bake {

std::vector<Statement> parseRecipe(std::string_view text, const std::string& fileName);

}  // namespace bake
