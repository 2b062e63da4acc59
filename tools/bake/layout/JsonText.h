// Just enough to write JSON: each value is a piece of text.
#pragma once

#include <fmt/format.h>

#include "tools/bake/base/Recipe.h"
#include "tools/bake/picture/Paint.h"

namespace bake::json {

// Quotes, backslashes and line breaks are escaped; other bytes are copied as they are, so UTF-8
// text passes through.
inline std::string text(std::string_view value) {
    std::string result = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\' || c == '\n') result += '\\';
        result += c == '\n' ? 'n' : c;
    }
    return result + '"';
}

// The items must be JSON already: strings go through text() first.
inline std::string list(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

inline std::string colour(const Statement& source, std::string_view written) {
    const Colour c = parseColour(source, written);
    return fmt::format("\"#{:02x}{:02x}{:02x}\"", std::lround(c.r * 255), std::lround(c.g * 255),
                       std::lround(c.b * 255));
}

/// Recipes count opacity from 0 to 1, the game to 255.
inline std::string opacity(const Statement& source, std::string_view written) {
    // The range is checked before scaling. 0.5 gives 127.5, which is rounded to 128.
    const double share = source.toNumber(written);
    if (share < 0 || share > 1) source.fail("opacity runs from 0 to 1");
    return formatNumber(std::round(share * 255));
}

class Object {
public:
    // Only the key is quoted here, so `value` must be finished JSON. Members keep the order in
    // which they are added, and a key added twice is written twice.
    Object& add(std::string_view key, std::string_view value) {
        // The qualification is needed because the member text() hides the free function.
        members_.push_back(fmt::format("{}:{}", json::text(key), value));
        return *this;
    }
    std::string text() const { return fmt::format("{{{}}}", fmt::join(members_, ",")); }

private:
    std::vector<std::string> members_;
};

}  // namespace bake::json
