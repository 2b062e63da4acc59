/*
 * Cuts a text at its comma into lengths and each length into signed terms, whose shares and points
 * are summed until a box turns them into numbers.
 */
#include "tools/bake/base/Length.h"

#include <fmt/format.h>

#include <map>

namespace bake {
namespace {

Length parseLength(const Statement& source, std::string_view text) {
    static const std::map<std::string_view, double> edges = {
        {"left", -0.5}, {"right", 0.5}, {"bottom", -0.5}, {"top", 0.5}};
    Length length;
    while (!text.empty()) {
        // The search starts at the second character, so a term keeps its own sign: "100%-8" splits
        // into "100%" and "-8", which is 192 in a box of 200.
        const std::string_view term = text.substr(0, text.find_first_of("+-", 1));
        text.remove_prefix(term.size());
        // An edge can only come first, since a later one would carry a sign and fail as a number.
        // In a box of 200, "left+20" is -80.
        if (edges.contains(term)) {
            length.share += edges.at(term);
        } else if (term.ends_with('%')) {
            length.share += source.toNumber(term.substr(0, term.size() - 1)) / 100;
        } else {
            length.points += source.toNumber(term);
        }
    }
    return length;
}

}  // namespace

std::array<Length, 2> parseLengths(const Statement& source, std::string_view text) {
    const auto parts = split(text, ",");
    if (parts.empty() || parts.size() > 2) source.fail(fmt::format("'{}' is not one or two lengths", text));
    return {parseLength(source, parts.front()), parseLength(source, parts.back())};
}

Pair measure(const Statement& source, std::string_view text, Pair box) {
    // With the default box of zero, shares vanish and only points count.
    const auto [x, y] = parseLengths(source, text);
    return {x.within(box.x), y.within(box.y)};
}

bool looksLikeSize(const Statement::Word& word) {
    return !word.quoted && word.text.find_first_not_of("0123456789.,%+-") == std::string::npos;
}

std::string sizeText(const Statement& statement, std::string_view fallback) {
    for (const Statement::Word& word : statement.words) {
        if (!looksLikeSize(word)) continue;
        word.read = true;
        return word.text;
    }
    return statement.text("size", fallback);
}

}  // namespace bake
