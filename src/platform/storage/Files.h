// Whole files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glim {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Creates the folder if need be. The file changes in one step, so a killed process leaves the old or the new.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace glim
