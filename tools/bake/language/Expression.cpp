/*
 * Fills in a text in one pass from left to right, handing each `{expression}` to an Evaluator.
 * That is a recursive descent parser which computes while it reads: each method consumes its part
 * from the front of the remaining text and returns a value. Values are strings throughout and
 * become numbers only where an operation needs them. As nothing is skipped, both sides of `&&`,
 * `||` and `?:` are evaluated, and an unknown variable fails even in the branch not chosen, unless
 * it is asked for through `get`.
 */
#include "tools/bake/language/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/bake/base/Hash.h"
#include "tools/bake/base/Recipe.h"

namespace bake {
namespace {

bool startsName(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

size_t nameLength(std::string_view text) {
    const auto inName = [](char c) { return startsName(c) || (c >= '0' && c <= '9'); };
    return std::ranges::find_if_not(text, inName) - text.begin();
}

double numberOf(const std::string& value) {
    if (const auto number = parseNumber(value)) return *number;
    throw std::invalid_argument(fmt::format("'{}' is not a number", value));
}

/// Between operators a number keeps all its digits; only the final result is rounded.
std::string exact(double number) {
    // Division by zero ends up here, as do the square roots of negative numbers.
    if (!std::isfinite(number)) throw std::invalid_argument("the result is not a number");
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as `-0`.
    return fmt::format("{:.15g}", number + 0.0);
}

std::vector<std::string> itemsOf(const std::string& list) {
    // Spaces separate before commas do, so `1,2 3,4` is a list of two pairs, and `[1].x` on it
    // gives 3.
    return split(list, list.find(' ') == std::string::npos ? "," : " ");
}

/// Counts round the list, so that the one number of a square's size is both its width and its height.
std::string itemOf(const std::string& list, double index) {
    const auto items = itemsOf(list);
    if (items.empty()) throw std::invalid_argument("the list is empty");
    const auto count = std::ssize(items);
    // The second remainder brings negative indexes into range: with three items, -1 gives (-1 + 3)
    // % 3 = 2, the last one.
    return items[(std::lround(index) % count + count) % count];
}

std::string apply(std::string_view op, const std::string& left, const std::string& right) {
    // These two return one of their operands and not 1 or 0, so `a || b` can supply a fallback
    // value.
    if (op == "||") return isTrue(left) ? left : right;
    if (op == "&&") return isTrue(left) ? right : left;
    // Equality compares text, so a variable holding `1.0` differs from the literal 1. Comparing
    // words needs no numbers this way.
    if (op == "==") return exact(left == right);
    if (op == "!=") return exact(left != right);
    const double a = numberOf(left), b = numberOf(right);
    if (op == "<=") return exact(a <= b);
    if (op == ">=") return exact(a >= b);
    switch (op[0]) {
        case '<': return exact(a < b);
        case '>': return exact(a > b);
        case '+': return exact(a + b);
        case '-': return exact(a - b);
        case '*': return exact(a * b);
        case '/': return exact(a / b);
        // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1 / 3) = 2.
        default: return exact(a - b * std::floor(a / b));
    }
}

std::string withCommas(const std::string& digits) {
    std::string result;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits is left: 1234567 gets one before the 2 and
        // one before the 5. The text must be digits only, as a sign or a point would count as a
        // place.
        if (i > 0 && (digits.size() - i) % 3 == 0) result += ',';
        result += digits[i];
    }
    return result;
}

/// Numbers by their value before words as text; the items keep their own spelling.
std::string sorted(const std::string& list) {
    auto items = itemsOf(list);
    std::ranges::stable_sort(items, [](const std::string& a, const std::string& b) {
        const auto x = parseNumber(a), y = parseNumber(b);
        if (x && y) return *x < *y;
        // Exactly one of the two is a number here, and it goes first.
        if (x || y) return x.has_value();
        return a < b;
    });
    return fmt::format("{}", fmt::join(items, " "));
}

std::string reversed(const std::string& list) {
    auto items = itemsOf(list);
    std::ranges::reverse(items);
    return fmt::format("{}", fmt::join(items, " "));
}

std::string call(const std::string& name, const std::vector<std::string>& arguments) {
    if (name == "count") return exact(itemsOf(arguments[0]).size());
    if (name == "sort") return sorted(arguments[0]);
    if (name == "reverse") return reversed(arguments[0]);
    if (name == "commas") return withCommas(arguments[0]);
    // The number depends on the arguments alone, so the same call gives the same result in each
    // run and thread. A loop needs its index among the arguments to get varied numbers.
    if (name == "random") {
        return exact(unitOf(hashOf(fmt::format("{}", fmt::join(arguments, ",")))));
    }
    // With a single argument both are the same; the parser makes sure that there is at least one.
    const double a = numberOf(arguments.front()), b = numberOf(arguments.back());
    if (name == "sin") return exact(std::sin(a * std::numbers::pi / 180));
    if (name == "cos") return exact(std::cos(a * std::numbers::pi / 180));
    if (name == "abs") return exact(std::abs(a));
    if (name == "floor") return exact(std::floor(a));
    if (name == "round") return exact(std::round(a));
    if (name == "sqrt") return exact(std::sqrt(a));
    if (name == "pow") return exact(std::pow(a, b));
    if (name == "min") return exact(std::min(a, b));
    if (name == "max") return exact(std::max(a, b));
    throw std::invalid_argument(fmt::format("there is no function '{}'", name));
}

class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    std::string result() {
        // Taken before parsing uses up the text. A lone name such as `{size}` passes its value on
        // unchanged, while a computed `{1/3}` is rounded to 0.3333.
        const bool computed = nameLength(rest_) != rest_.size();
        std::string value = choice();
        // A colon left over after the whole expression gives a width: `{7:3}` becomes 007.
        if (accept(":"))
            return fmt::format("{:0{}}", std::lround(numberOf(value)), std::lround(numberOf(choice())));
        if (!rest_.empty()) throw std::invalid_argument(fmt::format("unexpected '{}'", rest_));
        const auto number =
            computed && value.find('.') != std::string::npos ? parseNumber(value) : std::nullopt;
        return number ? formatNumber(*number) : value;
    }

private:
    std::string choice() {
        std::string condition = binary(0);
        if (!accept("?")) return condition;
        std::string yes = choice();
        expect(":");
        std::string no = choice();
        return isTrue(condition) ? yes : no;
    }

    std::string binary(size_t level) {
        // From loosest to tightest. Within a level `<=` must come before `<`, which would
        // otherwise match first and leave the `=` behind.
        static const std::vector<std::vector<std::string_view>> levels = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == levels.size()) return unary();
        std::string value = binary(level + 1);
        for (;;) {
            const auto op = std::ranges::find_if(levels[level], [&](auto symbol) { return accept(symbol); });
            if (op == levels[level].end()) return value;
            // The right side is read one level tighter, so equal operators group from the left: 10
            // - 4 - 3 is 3. In 1 + 2 * 3 the tighter level takes 2 * 3 first.
            value = apply(*op, value, binary(level + 1));
        }
    }

    std::string unary() {
        // The operand is read with its suffixes, so `-size.x` negates the x of the size.
        if (accept("-")) return exact(-numberOf(unary()));
        if (accept("!")) return exact(!isTrue(unary()));
        std::string value = primary();
        for (;;) {
            if (accept(".x")) {
                value = itemOf(value, 0);
            } else if (accept(".y")) {
                value = itemOf(value, 1);
            } else if (accept("[")) {
                value = itemOf(value, numberOf(choice()));
                expect("]");
            } else {
                return value;
            }
        }
    }

    std::string primary() {
        if (accept("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Without a closing quote this takes all the rest, and the next line reports the
            // missing one.
            std::string literal = take(rest_.find('\''));
            expect("'");
            return literal;
        }
        // The `$` is optional inside braces. The call also skips spaces, so that the test below
        // sees the first real character.
        accept("$");
        if (rest_.empty() || !startsName(rest_[0]))
            return exact(numberOf(take(rest_.find_first_not_of("0123456789."))));
        const std::string name = take(nameLength(rest_));
        if (!accept("(")) return variables_(name);
        std::vector<std::string> arguments = {choice()};
        while (accept(",")) arguments.push_back(choice());
        expect(")");
        // `get('pay', 3)` looks up `pay_3`, joined like the names that readData makes.
        return name == "get" ? lookUp(fmt::format("{}", fmt::join(arguments, "_"))) : call(name, arguments);
    }

    /// A variable that need not exist.
    std::string lookUp(const std::string& name) const {
        try {
            return variables_(name);
        } catch (const std::invalid_argument&) {
            return "";
        }
    }

    std::string take(size_t length) {
        std::string taken(rest_.substr(0, length));
        // Goes by the size really taken, since `length` may be npos when the search found no end.
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Spaces are dropped even if the symbol does not follow, which lets `result` test for leftover
    // text with a plain `empty()`.
    bool accept(std::string_view symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) throw std::invalid_argument(fmt::format("'{}' is missing", symbol));
    }

    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

std::string interpolate(std::string_view text, const Variables& variables) {
    std::string result;
    while (!text.empty()) {
        size_t length = 1;
        // A doubled sign stands for itself: `$$` gives `$` and `{{` gives `{`. A `$` without a
        // name after it is copied as it is.
        if (text.starts_with("$$") || text.starts_with("{{")) {
            result += text[0];
            length = 2;
        } else if (text[0] == '$' && text.size() > 1 && startsName(text[1])) {
            length += nameLength(text.substr(1));
            result += variables(std::string(text.substr(1, length - 1)));
        } else if (text[0] == '{') {
            // The expression ends at the first `}`, even one within quotes. If there is none, npos
            // + 1 wraps round to 0, which the next line tests. For `{a+1}` the length is 5 and the
            // expression the 3 characters between.
            length = text.find('}') + 1;
            if (length == 0) throw std::invalid_argument("'}' is missing");
            result += Evaluator(text.substr(1, length - 2), variables).result();
        } else {
            result += text[0];
        }
        text.remove_prefix(length);
    }
    return result;
}

}  // namespace bake
