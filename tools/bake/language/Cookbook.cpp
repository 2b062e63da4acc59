/*
 * Lists the files below `art/`, parses them one after another and then expands them in parallel.
 * The two passes must stay apart: parsing adds definitions to the shared libraries, which
 * expansion then only reads. An error empties its own file and is reported, while the others carry
 * on.
 */
#include "tools/bake/language/Cookbook.h"

#include <algorithm>

#include "tools/bake/base/Parallel.h"
#include "tools/bake/language/Expander.h"
#include "tools/bake/language/Parser.h"

namespace bake {
namespace {

/// Each directory's library rests on that of its parent, and the top ones on `art/styles/`.
class Libraries {
public:
    // For `a/b` this creates the library of `a`, resting on the house library, and then that of
    // `a/b`. The pointers to outer libraries stay valid because a std::map does not move its
    // elements.
    Library& of(const Path& directory) {
        if (directory.empty() || *directory.begin() == "styles") return house_;
        const Library& outer = of(directory.parent_path());
        return byDirectory_.try_emplace(directory, &outer).first->second;
    }

private:
    Library house_;
    std::map<Path, Library> byDirectory_;
};

struct File {
    Path path;
    const Library* library = nullptr;
    std::vector<Statement> statements;
    std::string error;
};

std::vector<File> listFiles(const Path& art) {
    std::vector<File> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        const Path path = entry.path().lexically_relative(art);
        const bool isHidden = path.filename().string().starts_with('.');
        if (entry.is_regular_file() && path.has_parent_path() && !isHidden) files.push_back({path});
    }
    // Directory iteration has no set order; sorting gives definitions, recipes and errors the same
    // order on each run.
    std::ranges::sort(files, {}, &File::path);
    return files;
}

void parse(File& file, const Path& art, Libraries& libraries) {
    const std::string name = "art" / file.path;
    if (file.path.extension() != ".art") {
        file.statements = {{.kind = "copy", .words = {{file.path.filename()}, {name}}, .where = name}};
        return;
    }
    Library& library = libraries.of(file.path.parent_path());
    file.statements = parseRecipe(readFile(art / file.path), name);
    library.takeDefinitions(file.statements);
    // Set last, so that a file that failed above, or one that is merely copied, is not expanded.
    file.library = &library;
}

void attempt(File& file, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        file.error = error.what();
        file.statements.clear();
    }
}

}  // namespace

Cookbook readCookbook(const Settings& settings) {
    const Path art = settings.source / "art";
    std::vector<File> files = listFiles(art);
    Libraries libraries;
    for (File& file : files) attempt(file, [&] { parse(file, art, libraries); });
    forEachInParallel(files.size(), settings.threads, [&](size_t index) {
        File& file = files[index];
        if (file.library)
            attempt(file, [&] { file.statements = expand(file.statements, *file.library, settings.source); });
    });

    Cookbook cookbook;
    for (File& file : files) {
        if (!file.error.empty()) cookbook.errors.push_back(file.error);
        for (Statement& statement : file.statements) {
            // The folder is the first part of the path: `a` for `a/b/c.art`.
            cookbook.recipes.push_back({*file.path.begin(), std::move(statement)});
        }
    }
    return cookbook;
}

}  // namespace bake
