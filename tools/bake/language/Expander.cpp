/*
 * Walks the statements of a file and writes out plain ones with their variables filled in; control
 * statements and uses of styles are carried out on the way and leave nothing of their own. `block`
 * picks the action, `head` fills in one statement, and `use` binds a style's parameters and walks
 * its body into the same output list. Scopes and calls live on the stack and point to the ones
 * around them, so all work on a block must end before its caller returns.
 */
#include "tools/bake/language/Expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/language/Data.h"
#include "tools/bake/language/Expression.h"

namespace bake {
namespace {

// Bounds both nested blocks and palette entries that refer to each other, so that endless
// recursion ends in an error and not in a stack overflow.
constexpr int deepestNesting = 60;
constexpr std::string_view passOn = "...";

struct Call;

/// The variables of one block. A style also sees those of its caller.
struct Scope {
    const Scope* outer = nullptr;
    const Call* call = nullptr;
    std::map<std::string, std::string> variables;
    int depth = 0;

    // A `set` in the inner scope can hide an outer variable but not change it, and it ends with
    // the block. The call is handed down, so that a `slot` inside an `if` or `for` still finds its
    // style.
    Scope inner() const { return {this, call, {}, depth + 1}; }
};

/// One use of a style.
struct Call {
    const Statement& written;
    const Scope& scope;
    // The place where the outermost style was used, so that an error deep in nested styles leads
    // back to the recipe.
    std::string where;
    std::vector<Statement::Option> otherKeys;
    mutable bool passedKeysOn = false;
    mutable bool filledSlot = false;
};

std::vector<std::string> loopItems(const Statement& loop) {
    std::vector<std::string> items;
    for (size_t i = 1; i < loop.words.size(); ++i) {
        std::string text = loop.words[i].text;
        // Quoted words and words with `|` stay whole, spaces included; other plain words are
        // split, so a variable holding a list gives one item for each entry.
        if (loop.words[i].quoted || text.find('|') != std::string::npos) {
            items.push_back(text);
        } else if (text.find("..") == std::string::npos) {
            for (std::string& item : split(text, " ")) items.push_back(std::move(item));
        } else {
            // `0..10..5` becomes `0,10,5` and yields 0, 5 and 10.
            for (size_t dots; (dots = text.find("..")) != std::string::npos;) text.replace(dots, 2, ",");
            const auto range = loop.toNumbers(text);
            const double step = range.size() > 2 ? range[2] : 1;
            if (range.size() < 2 || step == 0) loop.fail("a range is FIRST..LAST or FIRST..LAST..STEP");
            // The small slack keeps the last item: 0.3 / 0.1 comes out just below 3, and
            // `0..0.3..0.1` would otherwise stop at 0.2. A negative step counts down, while a step
            // that leads away from the end gives no items.
            for (int n = 0; n <= (range[1] - range[0]) / step + 1e-6; ++n) {
                items.push_back(formatNumber(range[0] + n * step));
            }
        }
    }
    return items;
}

class Expander {
public:
    Expander(const Library& library, const Path& source) : library_(library), source_(source) {}

    void block(const std::vector<Statement>& statements, Scope scope, std::vector<Statement>& out) const {
        // Starts as true, so that an `else` with no `if` before it is skipped.
        bool branchTaken = true;
        for (const Statement& written : statements) {
            if (written.kind == "set") {
                // Entries take effect one by one, so in `set a=1 b=$a` the second sees the first.
                for (const auto& entry : written.options) {
                    std::string value = fill(entry.value, written, scope);
                    scope.variables[entry.key] = std::move(value);
                }
            } else if (written.kind == "if" || written.kind == "else") {
                // Once a branch is taken, the `else` statements after it are skipped without
                // evaluating their conditions. An `else` with a word is an else-if.
                if (written.kind == "else" && branchTaken) continue;
                branchTaken =
                    (written.kind == "else" && written.words.empty()) || isTrue(head(written, scope).word(0));
                if (branchTaken) block(written.children, scope.inner(), out);
            } else if (written.kind == "load") {
                const Statement load = head(written, scope);
                for (auto& [name, value] : readData(load, source_)) scope.variables[name] = std::move(value);
            } else if (written.kind == "for") {
                loop(written, scope, out);
            } else if (written.kind == "slot") {
                slot(written, scope, out);
            } else {
                statement(written, scope, out);
            }
        }
    }

private:
    void statement(const Statement& written, const Scope& scope, std::vector<Statement>& out) const {
        Statement result = head(written, scope);
        if (scope.depth > deepestNesting) result.fail("a style keeps using itself");
        if (const Statement* style = library_.style(result.kind))
            return use(*style, result, written, scope, out);
        // A key whose variable is empty counts as not given, and so does an empty bare word; a
        // quoted empty text stays. Uses of styles have left by now, so a parameter can still be
        // given an empty value.
        std::erase_if(result.options, [](const auto& option) { return option.value.empty(); });
        std::erase_if(result.words, [](const auto& word) { return word.text.empty() && !word.quoted; });
        block(written.children, scope.inner(), result.children);
        out.push_back(std::move(result));
    }

    void loop(const Statement& written, const Scope& scope, std::vector<Statement>& out) const {
        const Statement filled = head(written, scope);
        const auto names = split(filled.word(0), ",");
        const std::string indexName = filled.text("index");
        int index = 0;
        for (const std::string& item : loopItems(filled)) {
            Scope turn = scope.inner();
            // With several names, `for a,b` takes `1|2` apart into a=1 and b=2. With a single name
            // the item is kept as it is, bars included.
            const auto values = names.size() > 1 ? split(item, "|") : std::vector{item};
            if (values.size() != names.size())
                filled.fail(fmt::format("'{}' needs {} parts", item, names.size()));
            for (size_t i = 0; i < names.size(); ++i) turn.variables[names[i]] = values[i];
            turn.variables[indexName] = std::to_string(index++);
            block(written.children, std::move(turn), out);
        }
    }

    // Expands the children written at the use of the style, in the scope of that use, so they see
    // the caller's variables and not the style's. The slot's own keys are lent to them as extra
    // variables. A style may hold several slots; each expands the children anew.
    void slot(const Statement& written, const Scope& scope, std::vector<Statement>& out) const {
        if (!scope.call) written.fail("'slot' belongs in a style");
        scope.call->filledSlot = true;
        Scope callers = scope.call->scope.inner();
        for (const auto& lent : head(written, scope).options) callers.variables[lent.key] = lent.value;
        block(scope.call->written.children, std::move(callers), out);
    }

    void use(const Statement& style, const Statement& filled, const Statement& written, const Scope& scope,
             std::vector<Statement>& out) const {
        Call call{written, scope, scope.call ? scope.call->where : written.where};
        Scope body = scope.inner();
        body.call = &call;
        bindParameters(style, filled, body);
        body.variables["slotted"] = written.children.empty() ? "0" : "1";
        // Binding has marked the keys that it took as read; the rest wait for a `...` in the
        // style's body.
        for (const auto& option : filled.options) {
            if (!option.read) call.otherKeys.push_back(option);
        }
        block(style.children, std::move(body), out);
        // Must follow the body, since only walking it shows whether a `...` was reached. If none
        // was, the leftover keys stay unread and the check below reports them.
        for (const auto& option : filled.options) option.read |= call.passedKeysOn;
        filled.checkAllRead();
        if (!written.children.empty() && !call.filledSlot) filled.fail("this style takes no children");
    }

    /// Words fill the parameters in order; a parameter's own name, as a bare word, switches it on. The
    /// parameters without a default are filled first, so that a name given there is never taken for a flag.
    void bindParameters(const Statement& style, const Statement& call, Scope& body) const {
        const auto given = [&](const std::string& name) {
            return call.has(name) ? call.text(name) : call.nextWord();
        };
        // Word 0 is the style's own name; the words after it are the parameters that must be
        // given.
        for (size_t i = 1; i < style.words.size(); ++i) {
            const std::string& name = style.words[i].text;
            const auto value = given(name);
            if (!value) call.fail(fmt::format("'{}' needs its '{}'", call.kind, name));
            body.variables[name] = *value;
        }
        // Flags go before the other defaults, or their names would be taken as values. With the
        // parameters `text size=12 bold=0`, the words `"Hi" bold` give text=Hi, then bold=1, and
        // size keeps 12.
        for (const auto& parameter : style.options) {
            if (parameter.value == "0" && !call.has(parameter.key) && call.flag(parameter.key)) {
                body.variables[parameter.key] = "1";
            }
        }
        for (const auto& parameter : style.options) {
            if (body.variables.contains(parameter.key)) continue;
            const auto value = given(parameter.key);
            // The default is filled in within the body's scope, so it can use parameters bound
            // before it, as in `height=$width`.
            body.variables.emplace(parameter.key, value ? *value : fill(parameter.value, style, body));
        }
    }

    /// The statement without its children, filled in.
    Statement head(const Statement& written, const Scope& scope) const {
        Statement result{.kind = fill(written.kind, written, scope), .where = locate(written, scope)};
        for (const auto& option : written.options) {
            result.options.push_back({option.key, fill(option.value, written, scope)});
        }
        for (const auto& word : written.words) {
            // A quoted "..." is ordinary text, and so is a bare one outside a style.
            if (word.text == passOn && !word.quoted && scope.call) {
                for (const auto& option : scope.call->otherKeys) result.set(option.key, option.value);
                scope.call->passedKeysOn = true;
            } else {
                result.words.push_back({fill(word.text, written, scope), word.quoted});
            }
        }
        return result;
    }

    std::string fill(const std::string& text, const Statement& written, const Scope& scope) const {
        try {
            return fill(text, scope, 0);
        } catch (const std::invalid_argument& error) {
            // Expression errors do not know their place, so it is added here together with the
            // whole text.
            throw RecipeError(fmt::format("{}: {} in '{}'", locate(written, scope), error.what(), text));
        }
    }

    std::string fill(const std::string& text, const Scope& scope, int depth) const {
        if (text.find_first_of("${") == std::string::npos) return text;
        if (depth > deepestNesting) throw std::invalid_argument("a palette entry keeps using itself");
        return interpolate(text, [&](const std::string& name) {
            // The innermost variable wins, and variables win over the palette. A variable's value
            // is inserted as it stands, whereas a palette entry is filled in at each use and so
            // can refer to variables of the scope that uses it.
            for (const Scope* s = &scope; s; s = s->outer) {
                if (const auto found = s->variables.find(name); found != s->variables.end())
                    return found->second;
            }
            if (const std::string* entry = library_.paletteEntry(name)) return fill(*entry, scope, depth + 1);
            throw std::invalid_argument(fmt::format("there is no variable '{}'", name));
        });
    }

    static std::string locate(const Statement& written, const Scope& scope) {
        // Inside a style the message names the use first and then the line within the style.
        return scope.call ? scope.call->where + ": in " + written.where : written.where;
    }

    const Library& library_;
    const Path& source_;
};

}  // namespace

std::vector<Statement> expand(const std::vector<Statement>& file, const Library& library,
                              const Path& source) {
    std::vector<Statement> result;
    Expander(library, source).block(file, {}, result);
    return result;
}

}  // namespace bake
