// `load NAME FILE`: a JSON file as variables, so that the art shows the very numbers that the server pays by.
#pragma once

#include <map>

#include "tools/bake/base/Files.h"
#include "tools/bake/base/Recipe.h"

namespace bake {

std::map<std::string, std::string> readData(const Statement& load, const Path& source);

}  // namespace bake
