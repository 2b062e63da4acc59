/*
 * Hands out the words and options of a statement and marks each one it hands out as read. Once a
 * statement has been used, checkRead turns whatever is still unmarked into an error, so misspelt
 * keys do not pass unnoticed. Failures throw a RecipeError that starts with the statement's place.
 * The free functions below parse and format the values.
 */
#include "tools/bake/base/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

const std::string& Statement::word(size_t index) const {
    if (index >= words.size()) fail(fmt::format("'{}' needs at least {} word(s)", kind, index + 1));
    words[index].read = true;
    return words[index].text;
}

std::optional<std::string> Statement::nextWord() const {
    // Words already taken by index are skipped, so both ways of reading can be mixed.
    const auto unread = std::ranges::find(words, false, &Word::read);
    if (unread == words.end()) return std::nullopt;
    unread->read = true;
    return unread->text;
}

// Asking does not mark the key as read; a key that is only tested still fails checkRead.
bool Statement::has(std::string_view key) const {
    return std::ranges::find(options, key, &Option::key) != options.end();
}

std::string Statement::text(std::string_view key, std::string_view fallback) const {
    const auto option = std::ranges::find(options, key, &Option::key);
    if (option == options.end()) return std::string(fallback);
    option->read = true;
    return option->value;
}

double Statement::number(std::string_view key, double fallback) const {
    return has(key) ? toNumber(text(key)) : fallback;
}

std::vector<double> Statement::numbers(std::string_view key) const {
    return toNumbers(text(key));
}

// Names must be read before flags are asked for. If both the bare word and the key are given, the
// key's value decides.
bool Statement::flag(std::string_view key, bool fallback) const {
    // A word that was read already stands in a name's place, and a name is never a flag.
    for (const Word& word : words) {
        if (!word.read && !word.quoted && word.text == key) fallback = word.read = true;
    }
    return has(key) ? isTrue(text(key)) : fallback;
}

double Statement::toNumber(std::string_view value) const {
    const auto number = parseNumber(value);
    if (!number) fail(fmt::format("'{}' is not a number", value));
    return *number;
}

std::vector<double> Statement::toNumbers(std::string_view list) const {
    std::vector<double> result;
    for (const std::string& part : split(list, ", ")) result.push_back(toNumber(part));
    return result;
}

void Statement::set(std::string_view key, std::string value) {
    // A replaced option moves to the end, and the fingerprint follows the order of options.
    std::erase_if(options, [&](const Option& option) { return option.key == key; });
    options.push_back({std::string(key), std::move(value)});
}

void Statement::fail(std::string_view message) const {
    throw RecipeError(fmt::format("{}: {}", where, message));
}

void Statement::checkRead() const {
    for (const Word& word : words) {
        if (!word.read) fail(fmt::format("'{}' has no use for the word '{}'", kind, word.text));
    }
    for (const Option& option : options) {
        if (!option.read) fail(fmt::format("'{}' has no use for the key '{}'", kind, option.key));
    }
}

void Statement::checkAllRead() const {
    checkRead();
    for (const Statement& child : children) child.checkAllRead();
}

// The control characters keep the parts apart, so the words "a" and "b" differ from the single
// word "ab", and the closing one shows where a child ends. The place is left out, so moving a
// statement within its file does not change the result.
std::string Statement::fingerprint() const {
    std::string result = kind;
    for (const Word& word : words) result.append(word.quoted ? "\1" : "\2").append(word.text);
    for (const Option& option : options)
        result.append("\3").append(option.key).append("=").append(option.value);
    for (const Statement& child : children) result.append("\4").append(child.fingerprint());
    return result + "\5";
}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars accepts a minus but no plus, and terms such as "+20" arrive with theirs.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Text left over, as in "12px", is refused, and so are "inf" and "nan", which from_chars would
    // accept.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Keeps four decimals at most: 0.123456 becomes 0.1235.
std::string formatNumber(double number) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        // Empty parts are dropped, so "1, 2" split at commas and spaces gives two parts, not
        // three.
        if (end > 0) parts.emplace_back(text.substr(0, end));
        // The last part has no separator behind it to remove, hence the limit.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

}  // namespace bake
