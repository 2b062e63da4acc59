// How a motion is paced between its start and its end.
#pragma once

#include <optional>
#include <string_view>

namespace glim {

enum class Ease {
    linear,
    in,
    out,
    inOut,
    sineIn,
    sineOut,
    sineInOut,
    expoOut,
    backIn,
    backOut,
    bounceOut,
    elasticOut,
    step,
};

// Maps a share of the time, 0 to 1, to a share of the way.
double eased(Ease ease, double time);

std::optional<Ease> easeNamed(std::string_view name);

}  // namespace glim
