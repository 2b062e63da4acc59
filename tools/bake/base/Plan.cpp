/*
 * Gathers jobs and keeps two books of names: claims for what is made and requirements for what is
 * used. A clash of claims fails at once, while requirements wait until all is planned, so recipes
 * may come in any order.
 */
#include "tools/bake/base/Plan.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

void Plan::add(const std::string& folder, Job job) {
    // Claiming comes first, so a job whose name clashes is never stored.
    for (const std::string& name : job.outputs) claim(folder, name, job.statement);
    entries_.push_back({folder, std::move(job)});
}

void Plan::addText(const std::string& folder, const Statement& source, const std::string& name,
                   std::string text) {
    // The text travels as a word of the statement, so a change of it changes the job's
    // fingerprint.
    const auto write = [name](const Statement& s, const Path& directory) {
        writeFile(directory / name, s.word(0));
    };
    add(folder, {{.kind = "text", .words = {{std::move(text)}}, .where = source.where}, {name}, write});
}

void Plan::claim(const std::string& folder, const std::string& name, const Statement& source) {
    if (name.empty() || name.find('/') != std::string::npos)
        source.fail(fmt::format("'{}' is no file name", name));
    for (auto [other, end] = claims_.equal_range(name); other != end; ++other) {
        // Two shared folders clash as if they were one; "main" and "theme1001" do not, nor do two
        // themes.
        if (other->second.folder == folder || (!isTheme(folder) && !isTheme(other->second.folder))) {
            source.fail(fmt::format("'{}' is already made at {}", name, other->second.where));
        }
    }
    claims_.emplace(name, Mention{folder, source.where});
}

void Plan::require(const std::string& folder, const std::string& name, const Statement& source) {
    requirements_.emplace(name, Mention{folder, source.where});
}

bool Plan::isInFolder(const std::string& folder, const std::string& name) const {
    const auto [first, end] = claims_.equal_range(name);
    return std::any_of(first, end, [&](const auto& claim) {
        return claim.second.folder == folder || (!isTheme(folder) && !isTheme(claim.second.folder));
    });
}

std::vector<std::string> Plan::unmetRequirements() const {
    std::vector<std::string> messages;
    for (const auto& [name, user] : requirements_) {
        // Asking for "main" covers every shared folder, so a theme may use its own resources and
        // shared ones, but not those of another theme.
        if (!isInFolder(user.folder, name) && !isInFolder("main", name)) {
            messages.push_back(fmt::format("{}: no recipe makes '{}'", user.where, name));
        }
    }
    return messages;
}

bool isTheme(std::string_view folder) {
    return folder.starts_with("theme");
}

Path outputDirectory(const std::string& folder) {
    // So theme1002 goes to res/theme1002, but theme1001 to content/theme1001.
    const bool packaged = !isTheme(folder) || folder == "theme1002" || folder == "theme1003";
    return Path(packaged ? "res" : "content") / folder;
}

}  // namespace bake
