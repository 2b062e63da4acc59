// The arrow game as the server has decided it, and what its two screens share.
#pragma once

#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Label.h"

namespace glim::theme1022 {

struct ArrowBonus {
    // What a target holds.
    struct Prize {
        Coins value = 0;
        bool isArrows() const { return value <= 10; }
    };

    int arrows = 0;                // in the picked quiver
    std::vector<Prize> yellowNum;  // of each hit in turn
    std::vector<Prize> grayNum;    // of the targets that were not hit

    // Throws JsonError.
    static ArrowBonus parse(const Json& result);
};

// The game is laid out for a wide screen; on a narrower one this node shrinks it to fit.
Node& addField(Node& screen);

// In these digits ";" is a plus sign.
enum class Digits { gold, plain };
Label& addNumber(Node& parent, std::string text, Vec2 place, Digits digits = Digits::plain);

}  // namespace glim::theme1022
