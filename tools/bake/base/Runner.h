// Runs the jobs of a plan whose outputs are missing or out of date, and removes what no job makes any more.
#pragma once

#include "tools/bake/base/Plan.h"

namespace bake {

struct Settings {
    /// The directory that holds `art/` and `server/rules/`.
    Path source;
    /// The directory that receives `res/` and `content/`.
    Path build;
    unsigned threads = 1;
    /// Identifies the baker itself: another version redoes everything.
    std::string version;
};

struct Outcome {
    size_t baked = 0;
    std::vector<std::string> errors;
};

/// An incomplete plan, from recipes with errors, removes nothing.
Outcome run(const Plan& plan, bool planIsComplete, const Settings& settings);

}  // namespace bake
