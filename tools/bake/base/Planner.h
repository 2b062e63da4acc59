// What a kind of top-level statement is given to turn itself into jobs. Baker.cpp lists the kinds.
#pragma once

#include "tools/bake/base/Plan.h"

namespace bake {

class PictureIndex;

struct Planner {
    Plan& plan;
    /// The top folder of the art that the statement stands in.
    const std::string& folder;
    /// The directory that holds `art/` and `server/rules/`.
    const Path& source;
    const PictureIndex& pictures;

    void add(Job job) const { plan.add(folder, std::move(job)); }
};

using Kind = void (*)(const Statement&, const Planner&);

}  // namespace bake
