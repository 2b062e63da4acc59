// Reads a zip archive that is held in memory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace glim {

// Each file's bytes by its name; nothing if any of the archive is damaged.
std::optional<std::map<std::string, std::string>> unzip(std::string_view bytes);

}  // namespace glim
