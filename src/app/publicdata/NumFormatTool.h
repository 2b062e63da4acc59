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

// In thousands or, from a million on, in millions: "0.50K", "1.2M".
std::string inThousands(std::int64_t number, int decimals);
// As inThousands with one decimal, but plain digits below 1,000.
std::string shortNum(std::int64_t number);

// "01:05:09". The hours have no upper bound, and a time below 0 reads as 0.
std::string clockText(std::int64_t seconds);

}  // namespace glim::NumFormatTool
