/*
 * Flattens a JSON file into text variables, joining the keys on the way down with underscores. An
 * object's own name holds the list of its keys, so that a loop can walk them: {"pay": {"low": 5}}
 * loaded as `t` gives t=pay, t_pay=low and t_pay_low=5.
 */
#include "tools/bake/language/Data.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Variables = std::map<std::string, std::string>;

void append(std::string& list, const std::string& item, char separator) {
    if (!list.empty()) list += separator;
    list += item;
}

std::string textOf(const nlohmann::json& value) {
    if (!value.is_array()) return value.is_string() ? value.get<std::string>() : value.dump();
    std::string list;
    // Inner lists use commas because the outer one uses spaces: [[1,2],[3,4]] becomes `1,2 3,4`.
    for (const auto& item : value) append(list, textOf(item), ',');
    return list;
}

void flatten(const nlohmann::json& value, const std::string& name, Variables& variables) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            append(variables[name], key, ' ');
            flatten(member, name + "_" + key, variables);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            if (item.is_object()) {
                // Objects in an array share its name, so their fields gather into lists:
                // [{"n":1},{"n":2}] under `r` gives r_n=`1 2`.
                flatten(item, name, variables);
            } else {
                append(variables[name], textOf(item), ' ');
            }
        }
    } else {
        append(variables[name], textOf(value), ' ');
    }
}

}  // namespace

Variables readData(const Statement& load, const Path& source) {
    const std::string name = load.word(0), file = load.word(1);
    Variables variables;
    try {
        flatten(nlohmann::json::parse(readFile(source / file)), name, variables);
    } catch (const std::exception& error) {
        load.fail(error.what());
    }
    return variables;
}

}  // namespace bake
