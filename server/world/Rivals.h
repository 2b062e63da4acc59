// The simulated people who fill the rankings and the friends lists.
#pragma once

#include <string>
#include <vector>

namespace practice {

struct Rival {
    std::string name;
    std::string picture;  // the address of an avatar on this server
    int vipLevel;
};

constexpr int avatarCount = 12;
constexpr int rivalCount = 36;

/// `site` is the server's web address up to and including its context path.
std::vector<Rival> makeRivals(const std::string& site);

}  // namespace practice
