// A statement of the recipe language, `kind word "quoted text" key=value`, with the statements indented below
// it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a recipe; the message starts with its file and line.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Remembers which words and keys were asked for, so that a misspelt one is reported rather than ignored.
struct Statement {
    struct Word {
        std::string text;
        bool quoted = false;
        mutable bool read = false;
    };
    struct Option {
        std::string key;
        std::string value;
        mutable bool read = false;
    };

    std::string kind;
    std::vector<Word> words;
    std::vector<Option> options;
    std::vector<Statement> children;
    std::string where;

    /// The word at `index`, which must be there.
    const std::string& word(size_t index) const;
    /// The first word that has not been read yet.
    std::optional<std::string> nextWord() const;

    bool has(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback = "") const;
    double number(std::string_view key, double fallback) const;
    /// The numbers of `key=1,2,3`; none without the key.
    std::vector<double> numbers(std::string_view key) const;
    /// True for the bare word `key`, and for `key=1`. Only a word that has not been read counts, so a
    /// statement reads its names before its flags.
    bool flag(std::string_view key, bool fallback = false) const;

    double toNumber(std::string_view value) const;
    std::vector<double> toNumbers(std::string_view list) const;

    void set(std::string_view key, std::string value);
    [[noreturn]] void fail(std::string_view message) const;
    /// Fails on the first word or key that nothing has read.
    void checkRead() const;
    /// The same, here and below.
    void checkAllRead() const;
    /// Everything but the location, as one text: equal statements have equal fingerprints.
    std::string fingerprint() const;
};

std::optional<double> parseNumber(std::string_view text);
/// The shortest text for a number, rounded to four places.
std::string formatNumber(double number);
/// The non-empty parts of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators);
bool isTrue(std::string_view value);

}  // namespace bake
