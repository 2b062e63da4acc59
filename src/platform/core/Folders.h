// Where a program finds what the build baked for it, and where it keeps the user's data.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace glim {

// The folder above the program's own, which holds res/ and content/.
inline std::filesystem::path builtResources() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

inline std::filesystem::path defaultDataDir(std::string_view program) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? data : std::filesystem::path(home ? home : ".") / ".local/share") / program;
}

}  // namespace glim
