// Damages some of the server's replies: a field removed, retyped, emptied or out of range, a cut, a refusal.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Random.h"

namespace glim::test {

// A practice::ReplyFilter.
class Vandal {
public:
    Vandal(std::uint64_t seed, int oneIn) : random_(seed), oneIn_(oneIn) {}

    std::vector<std::string> operator()(const std::string& /*msgid*/, const std::string& frame) {
        if (!random_.oneIn(oneIn_)) return {frame};
        if (random_.oneIn(12)) return {frame.substr(0, random_.between(0, static_cast<int>(frame.size())))};

        Json reply = Json::parse(frame).value();
        if (random_.oneIn(12)) return {reply.set("statusCode", 3).dump()};
        return {reply.set("param", damaged(reply["param"], true)).dump()};
    }

private:
    // One value somewhere inside it is replaced.
    Json damaged(Json value, bool top = false) {
        if (value.size() == 0 || (!top && random_.oneIn(4))) return random_.pick(wrongValues_);
        if (value.isObject()) {
            const auto [key, member] = random_.pick(value.members());
            return value.set(key, damaged(member));
        }
        std::vector<Json> items = value.items();
        Json& victim = items[random_.between(0, static_cast<int>(items.size()) - 1)];
        victim = damaged(victim);
        std::erase_if(items, [](const Json& item) { return item.isNull(); });
        return items;
    }

    Random random_;
    int oneIn_;
    std::vector<Json> wrongValues_{
        Json(),        Json::array(),  Json::object(),        "",   "text", true, 0, -1, 2.5, 99,
        1'000'000'000, -1'000'000'000, 9'000'000'000'000'000, 1e300};
};

}  // namespace glim::test
