/*
 * Files one directory's style and palette statements in two maps and answers lookups from them,
 * then from the outer libraries, nearest first. takeDefinitions has to run before the lookups; a
 * name that no level knows gives null.
 */
#include "tools/bake/language/Library.h"

#include <fmt/format.h>

namespace bake {

void Library::takeDefinitions(std::vector<Statement>& file) {
    for (const Statement& statement : file) {
        if (statement.kind == "style") {
            // emplace keeps the entry that is already there, so on a duplicate `first` leads to
            // the earlier statement and its place.
            const auto [first, isNew] = styles_.emplace(statement.word(0), statement);
            if (!isNew)
                statement.fail(fmt::format("this style is already defined at {}", first->second.where));
        } else if (statement.kind == "palette") {
            for (const Statement::Option& entry : statement.options) {
                const bool isNew = palette_.emplace(entry.key, entry.value).second;
                if (!isNew)
                    statement.fail(fmt::format("'{}' is already in this directory's palette", entry.key));
            }
        }
    }
    std::erase_if(file, [](const Statement& s) { return s.kind == "style" || s.kind == "palette"; });
}

const Statement* Library::style(const std::string& name) const {
    // The result points into the map of the library that holds the name, so it lasts no longer
    // than that library.
    if (const auto found = styles_.find(name); found != styles_.end()) return &found->second;
    return outer_ ? outer_->style(name) : nullptr;
}

const std::string* Library::paletteEntry(const std::string& name) const {
    if (const auto found = palette_.find(name); found != palette_.end()) return &found->second;
    return outer_ ? outer_->paletteEntry(name) : nullptr;
}

}  // namespace bake
