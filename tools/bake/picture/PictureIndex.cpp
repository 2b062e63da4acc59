/*
 * Maps names to picture statements and copies them into the `use` layers that name them. The map
 * stores pointers into the recipes given to the constructor, so these must outlive the index and
 * stay where they are.
 */
#include "tools/bake/picture/PictureIndex.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int deepestReuse = 8;

}  // namespace

PictureIndex::PictureIndex(const std::vector<Cookbook::Recipe>& recipes) {
    for (const Cookbook::Recipe& recipe : recipes) {
        const auto note = [&](const Statement& picture) {
            if (picture.kind != "picture" || picture.words.empty()) return;
            // emplace keeps the first entry, so a later picture with the same folder key and name
            // is ignored.
            pictures_.emplace(std::pair(isTheme(recipe.folder) ? recipe.folder : "", picture.words[0].text),
                              &picture);
        };
        note(recipe.statement);
        if (recipe.statement.kind != "sheet") continue;
        for (const Statement& frame : recipe.statement.children) note(frame);
    }
}

const Statement& PictureIndex::find(const std::string& folder, const std::string& name,
                                    const Statement& user) const {
    auto found = pictures_.find({folder, name});
    if (found == pictures_.end()) found = pictures_.find({"", name});
    if (found == pictures_.end()) user.fail(fmt::format("no recipe makes the picture '{}'", name));
    return *found->second;
}

void PictureIndex::resolve(const std::string& folder, Statement& statement, int depth) const {
    if (statement.kind == "use") {
        // Depth counts the uses along one branch, not among siblings; the ninth nested one fails,
        // which ends a cycle.
        if (++depth > deepestReuse) statement.fail("a picture keeps using itself");
        // The child is a copy, so resolving it further leaves the indexed recipe unchanged.
        statement.children = {find(folder, statement.word(0), statement)};
    }
    for (Statement& child : statement.children) resolve(folder, child, depth);
}

}  // namespace bake
