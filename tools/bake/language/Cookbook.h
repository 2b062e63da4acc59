// All the recipes below `art/`, read and expanded.
#pragma once

#include "tools/bake/base/Runner.h"

namespace bake {

struct Cookbook {
    struct Recipe {
        std::string folder;
        Statement statement;
    };

    /// A file that is not a recipe appears as a `copy` statement.
    std::vector<Recipe> recipes;
    std::vector<std::string> errors;
};

Cookbook readCookbook(const Settings& settings);

}  // namespace bake
