// Everything that a bake would write: the jobs that the statements of the recipes ask for.
#pragma once

#include <functional>
#include <map>

#include "tools/bake/base/Files.h"
#include "tools/bake/base/Recipe.h"

namespace bake {

/// Runs, on any thread, only when its statement, its inputs or the baker have changed.
struct Job {
    /// All that the outputs depend on. A word or key of it that `run` leaves unread is an error.
    Statement statement;
    /// The names of the files that `run` writes into the directory it is given.
    std::vector<std::string> outputs;
    std::function<void(const Statement&, const Path& directory)> run;
    std::vector<Path> inputs;
};

class Plan {
public:
    struct Entry {
        std::string folder;
        Job job;
    };

    /// `folder` is a top folder of the art, such as "main" or "theme1001".
    void add(const std::string& folder, Job job);
    /// Plans a file whose bytes are known already.
    void addText(const std::string& folder, const Statement& source, const std::string& name,
                 std::string text);
    /// Claims a name, for a file or for a frame of a sheet. The game finds both by name alone, so a name
    /// may be used once among the shared folders, and once in each theme.
    void claim(const std::string& folder, const std::string& name, const Statement& source);
    /// Notes that `source` uses a resource that something else must make.
    void require(const std::string& folder, const std::string& name, const Statement& source);

    bool isInFolder(const std::string& folder, const std::string& name) const;
    /// One message for each requirement that nothing meets.
    std::vector<std::string> unmetRequirements() const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    struct Mention {
        std::string folder;
        std::string where;
    };

    std::vector<Entry> entries_;
    std::multimap<std::string, Mention> claims_;
    std::multimap<std::string, Mention> requirements_;
};

bool isTheme(std::string_view folder);
/// Where a folder's outputs go below the build directory: packaged with the game, or on the content server.
Path outputDirectory(const std::string& folder);

}  // namespace bake
