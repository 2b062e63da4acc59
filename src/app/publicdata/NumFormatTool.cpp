/*
 * Formats amounts and times for display with pure functions that share no state.
 */
#include "app/publicdata/NumFormatTool.h"

#include <fmt/format.h>

namespace glim::NumFormatTool {

std::string getResultNum(std::string_view number) {
    constexpr std::string_view digits = "0123456789";
    std::string text(number);
    const std::size_t first = std::min(text.find_first_not_of("+-"), text.size());
    // The end of the whole part is found first, and commas go in from there leftwards, so an
    // insertion never shifts a place still to come. In "-1234.5" the digits span 1 to 5; one comma
    // at 2 gives "-1,234.5".
    std::size_t end = std::min(text.find_first_not_of(digits, first), text.size());
    while (end > first + 3) text.insert(end -= 3, 1, ',');
    return text;
}

std::string getResultNum(std::int64_t number) {
    return getResultNum(std::to_string(number));
}

std::string plain(double number) {
    return fmt::format("{:.14g}", number);
}

std::string inThousands(std::int64_t number, int decimals) {
    const bool millions = number >= 1'000'000;
    // 1,500 with one decimal gives "1.5K".
    const double units = static_cast<double>(number) / (millions ? 1e6 : 1e3);
    return fmt::format("{:.{}f}{}", units, decimals, millions ? 'M' : 'K');
}

std::string shortNum(std::int64_t number) {
    return number < 1'000 ? std::to_string(number) : inThousands(number, 1);
}

std::string clockText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3909 seconds are 1 hour, 65 % 60 = 5 minutes and 9 seconds.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace glim::NumFormatTool
