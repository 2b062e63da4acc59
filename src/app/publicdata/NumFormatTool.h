// Numbers as the player reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glim::NumFormatTool {

// A comma between each three digits of the whole part: "-1,234.5".
std::string getResultNum(std::string_view number);
std::string getResultNum(std::int64_t number);

// Without trailing zeros or the noise of binary fractions: 0.15 * 100 reads "15".
std::string plain(double number);

}  // namespace glim::NumFormatTool
