// Finds the recipe of a picture by its name, for the layers that reuse it and the sprites that must fit it.
#pragma once

#include <map>

#include "tools/bake/language/Cookbook.h"

namespace bake {

class PictureIndex {
public:
    explicit PictureIndex(const std::vector<Cookbook::Recipe>& recipes);

    /// A theme's own picture comes before a shared one. `user` fails if there is neither.
    const Statement& find(const std::string& folder, const std::string& name, const Statement& user) const;
    /// Gives every `use` layer the picture that it names as its child, so that a job holds all it depends on.
    void resolve(const std::string& folder, Statement& statement, int depth = 0) const;

private:
    /// By theme, or "" for the shared folders, and name.
    std::map<std::pair<std::string, std::string>, const Statement*> pictures_;
};

}  // namespace bake
