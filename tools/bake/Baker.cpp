/*
 * Turns each statement of the recipes into jobs through a table of kinds, then hands the finished
 * plan to the runner. Faults from reading, planning, unmet requirements and running all end in one
 * list. Requirements are checked after the loop, because a later recipe may make what an earlier
 * one uses.
 */
#include "tools/bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/base/Planner.h"
#include "tools/bake/language/Cookbook.h"
#include "tools/bake/layout/Layouts.h"
#include "tools/bake/picture/PictureIndex.h"
#include "tools/bake/picture/Pictures.h"
#include "tools/bake/sound/Sound.h"

namespace bake {
namespace {

void planCopy(const Statement& statement, const Planner& planner) {
    const Path original = planner.source / statement.word(1);
    // The path is captured by value, since the job runs after this function has returned.
    const auto copy = [original](const Statement& s, const Path& directory) {
        writeFile(directory / s.word(0), readFile(original));
    };
    // Word 1 was read above, so it is already marked as read in the copy that the job keeps; the
    // job itself reads only word 0.
    planner.add({statement, {statement.word(0)}, copy, {original}});
}

const std::map<std::string, Kind> kinds = {
    {"animation", planAnimation}, {"copy", planCopy},     {"digits", planDigits},
    {"font", planFont},           {"layout", planLayout}, {"picture", planPicture},
    {"sheet", planSheet},         {"music", planSound},   {"sound", planSound},
};

void planRecipe(const Statement& statement, const Planner& planner) {
    const auto kind = kinds.find(statement.kind);
    if (kind == kinds.end()) statement.fail(fmt::format("'{}' is no kind of resource", statement.kind));
    kind->second(statement, planner);
}

}  // namespace

Outcome bakeAll(const Settings& settings) {
    auto [recipes, errors] = readCookbook(settings);
    const PictureIndex pictures(recipes);
    Plan plan;
    for (const auto& [folder, statement] : recipes) {
        try {
            planRecipe(statement, {plan, folder, settings.source, pictures});
        } catch (const RecipeError& error) {
            errors.push_back(error.what());
        }
    }
    // While a recipe is broken its outputs are missing, and saying so everywhere would bury the cause.
    if (errors.empty()) errors = plan.unmetRequirements();

    Outcome outcome = run(plan, errors.empty(), settings);
    outcome.errors.insert(outcome.errors.end(), errors.begin(), errors.end());
    std::ranges::sort(outcome.errors);
    // Only equal neighbours are dropped, which is why the sort comes first.
    outcome.errors.erase(std::ranges::unique(outcome.errors).begin(), outcome.errors.end());
    return outcome;
}

}  // namespace bake
