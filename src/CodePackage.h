// A signed archive of settings and modules that an update delivers. docs/updates.md tells how to make one.
#pragma once

#include <filesystem>
#include <string_view>

namespace glim {

class Modules;

// The file is read once, and only those bytes are verified and used. A package that is not signed with the
// key, or is unusable, is logged and changes nothing.
void loadCodePackage(const std::filesystem::path& file, std::string_view publicKeyHex);

}  // namespace glim

// What a package's library defines: it adds its modules under the names of those that it replaces.
extern "C" void glimmerhall_add_modules(glim::Modules& modules);
