/*
 * Brings the build directory up to date with a plan: a job runs if one of its outputs is missing
 * or has a stamp other than the one its sources now give. The workers compare with the stamps of
 * the last run, which stay unchanged, and record their results under a mutex in a copy. Once all
 * jobs are done, stale outputs are removed from disk and from the copy, which is then saved if it
 * differs.
 */
#include "tools/bake/base/Runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "tools/bake/base/Hash.h"
#include "tools/bake/base/Parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// For each output, by its path below the build directory, a hash of what it was made from.
using Stamps = std::map<std::string, std::string>;

constexpr std::string_view stampFile = "bake.stamps";

Stamps readStamps(const Path& file) {
    Stamps stamps;
    if (!fs::exists(file)) return stamps;
    for (const std::string& line : split(readFile(file), "\n")) {
        // The first space ends the hash, so an output path may itself contain spaces.
        const size_t space = line.find(' ');
        if (space != std::string::npos) stamps[line.substr(space + 1)] = line.substr(0, space);
    }
    return stamps;
}

void writeStamps(const Path& file, const Stamps& stamps) {
    std::string text;
    for (const auto& [output, stamp] : stamps) text += fmt::format("{} {}\n", stamp, output);
    writeFile(file, text);
}

// The hash covers the contents of the inputs and not their times, so touching a file redoes
// nothing.
std::string stampOf(const Job& job, const std::string& version) {
    std::string sources = version + job.statement.fingerprint();
    for (const Path& input : job.inputs) sources += readFile(input);
    return fmt::format("{:016x}", hashOf(sources));
}

std::vector<std::string> outputsOf(const Plan::Entry& entry) {
    std::vector<std::string> paths;
    for (const std::string& name : entry.job.outputs) paths.push_back(outputDirectory(entry.folder) / name);
    return paths;
}

void removeStaleOutputs(const Plan& plan, const Path& build, Stamps& stamps) {
    std::set<std::string> planned;
    for (const Plan::Entry& entry : plan.entries()) {
        for (std::string& output : outputsOf(entry)) planned.insert(std::move(output));
    }
    std::erase_if(stamps, [&](const auto& stamp) {
        // Only outputs with a stamp are looked at, so other files in the build directory stay.
        if (planned.contains(stamp.first)) return false;
        fs::remove(build / stamp.first);
        return true;
    });
}

}  // namespace

Outcome run(const Plan& plan, bool planIsComplete, const Settings& settings) {
    fs::create_directories(settings.build);
    const Stamps before = readStamps(settings.build / stampFile);
    Stamps after = before;
    Outcome outcome;
    std::mutex mutex;
    forEachInParallel(plan.entries().size(), settings.threads, [&](size_t index) {
        const auto& [folder, job] = plan.entries()[index];
        const auto outputs = outputsOf(plan.entries()[index]);
        std::string stamp, error;
        try {
            stamp = stampOf(job, settings.version);
            const auto isFresh = [&](const std::string& output) {
                return before.contains(output) && before.at(output) == stamp &&
                       fs::exists(settings.build / output);
            };
            if (std::ranges::all_of(outputs, isFresh)) return;
            const Path directory = settings.build / outputDirectory(folder);
            fs::create_directories(directory);
            job.run(job.statement, directory);
            // Only the job knows which words and keys it reads, so this check must follow the run.
            job.statement.checkAllRead();
        } catch (const RecipeError& fault) {
            // A RecipeError already starts with its place; other exceptions get it from the
            // statement.
            error = fault.what();
        } catch (const std::exception& fault) {
            error = fmt::format("{}: {}", job.statement.where, fault.what());
        }
        const std::scoped_lock lock(mutex);
        // A stamp is sixteen hex digits, so "failed" matches none and the job runs again next
        // time, even if its outputs exist.
        for (const std::string& output : outputs) after[output] = error.empty() ? stamp : "failed";
        if (error.empty()) {
            ++outcome.baked;
        } else {
            outcome.errors.push_back(error);
        }
    });
    if (planIsComplete) removeStaleOutputs(plan, settings.build, after);
    if (after != before) writeStamps(settings.build / stampFile, after);
    return outcome;
}

}  // namespace bake
