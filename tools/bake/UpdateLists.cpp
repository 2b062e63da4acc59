/*
 * Writes the version file, then one list for the public folder and one for each theme folder found
 * in either output tree. A list is rendered afresh and compared with the one on disk, and only a
 * difference raises its version. The baked files must be in place before this runs, as their bytes
 * give the codes.
 */
#include "tools/bake/UpdateLists.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cstdio>
#include <ctime>

#include "tools/bake/base/Plan.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr long long packagedVersion = 100;
constexpr int applicationBuild = 1;

std::string md5(const std::string& bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// A folder that does not exist counts as empty. The set sorts the paths, because directories are
// read in no fixed order and the same files must give the same text.
std::set<Path> entriesOf(const Path& folder) {
    if (!fs::is_directory(folder)) return {};
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

std::string readIfThere(const Path& file) {
    return fs::exists(file) ? readFile(file) : "";
}

/// Lists the files of `folder` by their paths from the list's own folder.
void writeList(const Path& list, const Path& folder) {
    std::vector<std::string> stage;
    for (const Path& file : entriesOf(folder)) {
        // The public list lies in the folder it describes, so it has to leave itself out.
        if (file == list || !fs::is_regular_file(file)) continue;
        stage.push_back(fmt::format("\n  {{\"name\": \"{}\", \"code\": \"{}\"{}}}",
                                    file.lexically_relative(list.parent_path()).string(), md5(readFile(file)),
                                    file.extension() == ".pkg" ? ", \"act\": \"load\"" : ""));
    }
    const auto textOf = [&](long long version) {
        return fmt::format(
            "local flist = {{\"ver\": {}, \"build\": {}, \"stage\": [{}\n], \"remove\": []}}\n", version,
            applicationBuild, fmt::join(stage, ","));
    };

    const std::string old = readIfThere(list);
    long long version = packagedVersion;
    std::sscanf(old.c_str(), "local flist = {\"ver\": %lld", &version);
    // Rendered with its own old version, the text differs only if files, codes or build do. If the
    // clock reads 5000, version 100 becomes 5000, and another change within that second gives
    // 5001.
    if (old == textOf(version)) return;
    // The clock keeps versions rising even when the build directory is wiped.
    if (!old.empty() || !stage.empty()) version = std::max<long long>(version + 1, std::time(nullptr));
    fs::create_directories(list.parent_path());
    writeFile(list, textOf(version));
}

}  // namespace

void writeUpdateLists(const Path& build) {
    fs::create_directories(build / "res/config");
    writeFile(build / "res/config/version.json",
              fmt::format("{{\"version\": {}, \"build\": {}}}\n", packagedVersion, applicationBuild));

    const Path content = build / "content";
    writeList(content / "public/flist", content / "public");
    // A packaged theme has a list too, an empty one: the game asks before it enters any theme.
    for (const Path& tree : {build / "res", content}) {
        for (const Path& folder : entriesOf(tree)) {
            const std::string name = folder.filename();
            // The last four characters name the list: theme1002 gets flist1002.
            if (isTheme(name)) writeList(content / ("flist" + name.substr(name.size() - 4)), content / name);
        }
    }
}

}  // namespace bake
