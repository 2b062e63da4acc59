// Fills in the `$variables` and `{expressions}` of a word.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// Gives a variable's value; throws if there is none.
using Variables = std::function<std::string(const std::string& name)>;

/// Throws std::invalid_argument on a malformed expression.
std::string interpolate(std::string_view text, const Variables& variables);

}  // namespace bake
