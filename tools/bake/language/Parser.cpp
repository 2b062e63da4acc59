/*
 * Turns indented text into a tree of statements in a single forward pass. block() gathers the
 * lines of one column, line() the statements joined on one line, and statement() and token() their
 * pieces; all of them advance the shared position at_. For deeper lines block() calls itself and
 * hangs the result on the statement that line() returned. Errors leave as a RecipeError with the
 * file and the current line.
 */
#include "tools/bake/language/Parser.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

    std::vector<Statement> file() {
        if (nextIndent() > 0) fail("the first statement is indented");
        return block(0);
    }

private:
    std::vector<Statement> block(int indent) {
        std::vector<Statement> statements;
        while (at_ < text_.size() && nextIndent() == indent) {
            Statement* innermost = line(statements);
            if (const int inner = nextIndent(); inner > indent) {
                for (Statement& child : block(inner)) innermost->children.push_back(std::move(child));
            }
            // The inner block stops at the first line of a different column. With lines at columns
            // 0 and 4, a following line at 2 is caught here: deeper than 0, but not 4.
            if (nextIndent() > indent) fail("the indentation matches no line above");
        }
        return statements;
    }

    /// Reads `a : b ; c` and returns the statement that owns the lines indented below: the last before a
    /// colon, or a loop or condition that ends the line.
    Statement* line(std::vector<Statement>& siblings) {
        Statement* owner = nullptr;
        // After a colon `level` moves into the children of `last`, so the vector that holds
        // `owner` grows no further and the pointer stays valid. `a : b ; c` puts both b and c into
        // a.
        for (std::vector<Statement>* level = &siblings;;) {
            Statement& last = level->emplace_back(statement());
            const char separator = peek();
            if (separator != '\n') ++at_;
            if (separator == ':') level = &last.children;
            const bool needsBody = last.kind == "for" || last.kind == "if";
            if (separator == ':' || (needsBody && separator == '\n')) owner = &last;
            if (separator == '\n' || atLineEnd()) return owner ? owner : &last;
        }
    }

    Statement statement() {
        Statement result{.where = fmt::format("{}:{}", fileName_, line_)};
        while (!atLineEnd() && !atSeparator()) {
            if (result.kind.empty()) {
                result.kind = token();
            } else if (const size_t length = keyLength()) {
                std::string key(text_.substr(at_, length));
                if (result.has(key)) fail(fmt::format("the key '{}' is given twice", key));
                at_ += length + 1;
                result.options.push_back({std::move(key), token()});
            } else {
                // This has to be noted before token() runs, since token() drops the quotation
                // marks.
                const bool quoted = peek() == '"';
                result.words.push_back({token(), quoted});
            }
        }
        if (result.kind.empty()) fail("a statement is missing");
        return result;
    }

    // Returns 0 when no key starts here, so a word such as `hero` or one that begins with `=` is
    // not taken for an option.
    size_t keyLength() const {
        size_t length = 0;
        while (std::isalnum(static_cast<unsigned char>(peek(length))) || peek(length) == '_') ++length;
        return peek(length) == '=' ? length : 0;
    }

    // Spaces and separators inside quotation marks or braces belong to the token. The marks are
    // dropped and the braces stay, so `"a b"c` reads as `a bc`. A quotation has to close on its
    // own line.
    std::string token() {
        std::string result;
        bool quoted = false;
        for (int braces = 0; peek() != '\n'; ++at_) {
            const char c = peek();
            if (!quoted && braces == 0 && (c == ' ' || atSeparator())) break;
            if (c == '"') {
                quoted = !quoted;
            } else if (c == '\\' && quoted && peek(1) != '\n') {
                ++at_;
                result += peek() == 'n' ? '\n' : peek();
            } else {
                if (!quoted) braces += (c == '{') - (c == '}');
                result += c;
            }
        }
        if (quoted) fail("a quotation is not closed");
        return result;
    }

    // A separator needs a space or line end after it, so `0.5:1` stays one token.
    bool atSeparator() const { return (peek() == ':' || peek() == ';') && endsToken(1); }
    bool endsToken(size_t ahead) const { return peek(ahead) == ' ' || peek(ahead) == '\n'; }

    /// Skips spaces, comments and the breaks of continued lines.
    bool atLineEnd() {
        // `#` starts a comment only before a space or line end, which leaves `#ff0000` as a word.
        for (;;) {
            if (peek() == ' ') {
                ++at_;
            } else if (peek() == '\\' && peek(1) == '\n') {
                at_ += 2;
                ++line_;
            } else if (peek() == '#' && endsToken(1)) {
                while (peek() != '\n') ++at_;
            } else {
                return peek() == '\n';
            }
        }
    }

    /// Moves to the next statement, unless it is there already, and returns its column; -1 at the end.
    int nextIndent() {
        // Blank lines and lines with only a comment are passed over. A second call in a row moves
        // nothing and gives the same column, which block() relies on.
        while (atLineEnd()) {
            if (at_ >= text_.size()) return -1;
            lineStart_ = ++at_;
            ++line_;
        }
        if (peek() == '\t') fail("indent with spaces");
        return static_cast<int>(at_ - lineStart_);
    }

    // Past the end of the text this gives a line break, so the scanning loops stop even when the
    // last line has none.
    char peek(size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\n'; }

    [[noreturn]] void fail(std::string_view message) const {
        throw RecipeError(fmt::format("{}:{}: {}", fileName_, line_, message));
    }

    std::string_view text_;
    const std::string& fileName_;
    size_t at_ = 0;
    size_t lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<Statement> parseRecipe(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).file();
}

}  // namespace bake
