#include "app/publicdata/NumFormatTool.h"

#include <fmt/format.h>

namespace glim::NumFormatTool {

std::string getResultNum(std::string_view number) {
    constexpr std::string_view digits = "0123456789";
    std::string text(number);
    const std::size_t first = std::min(text.find_first_not_of("+-"), text.size());
    std::size_t end = std::min(text.find_first_not_of(digits, first), text.size());
    while (end > first + 3) text.insert(end -= 3, ",");
    return text;
}

std::string getResultNum(std::int64_t number) {
    return getResultNum(std::to_string(number));
}

std::string plain(double number) {
    return fmt::format("{:.14g}", number);
}

}  // namespace glim::NumFormatTool
