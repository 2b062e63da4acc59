/*
 * Builds the same rivals for the same site on each call, from fixed tables of names and VIP levels
 * and a numbered set of avatars.
 */
#include "server/world/Rivals.h"

#include <fmt/format.h>

#include <array>

namespace practice {
namespace {

constexpr std::array<const char*, rivalCount> names{
    "Amber", "Bruno", "Carmen", "Dex",   "Elsa",  "Felix",  "Gina", "Hugo",  "Ivy", "Jonas", "Kiki",  "Leon",
    "Mabel", "Nico",  "Olive",  "Pablo", "Quinn", "Rosa",   "Sami", "Tessa", "Ugo", "Vera",  "Walt",  "Xena",
    "Yuri",  "Zoe",   "Archie", "Bea",   "Cosmo", "Dahlia", "Enzo", "Freya", "Gus", "Hazel", "Idris", "June"};

constexpr std::array vipLevels{3, 0, 5, 1, 0, 2, 6, 0, 4, 0};

}  // namespace

std::vector<Rival> makeRivals(const std::string& site) {
    std::vector<Rival> rivals;
    // The list is as long as the names, and the avatars and VIP levels wrap round: i = 13 gets
    // avatar_2.png and VIP level 1.
    for (std::size_t i = 0; i < names.size(); ++i)
        rivals.push_back({.name = names[i],
                          .picture = fmt::format("{}/avatar/avatar_{}.png", site, i % avatarCount + 1),
                          .vipLevel = vipLevels[i % vipLevels.size()]});
    return rivals;
}

}  // namespace practice
