// Whole files in and out; both throw std::runtime_error with the file's name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

}  // namespace bake
