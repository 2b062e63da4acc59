/*
 * Weights become repeated tickets: {"2": 45} adds forty-five 2s.
 */
#include "server/slots/Odds.h"

namespace practice {

Odds::Odds(const Json& table) {
    for (const auto& [value, weight] : table.members()) add(std::stoi(value), weight.integer());
}

}  // namespace practice
