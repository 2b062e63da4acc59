/*
 * Turns a share of time into a share of the way by formulas that keep no state, and finds a curve
 * by name. eased() settles both ends first, so no curve has to meet 0 and 1 exactly.
 */
#include "platform/scene/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glim {
namespace {

using std::numbers::pi;

// Negative until t passes about 0.63: the motion first backs away, by a tenth of the way at most.
double backIn(double t) {
    constexpr double overshoot = 1.70158;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas, each a quarter as high as the one before.
double bounceOut(double t) {
    const auto arc = [t](double peak, double height) {
        // 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at 1 / 2.75 the first gives 1
        // and the second 0.25 + 0.75.
        return 7.5625 * std::pow(t - peak / 2.75, 2) + 1 - height;
    };
    if (t < 1 / 2.75) return arc(0, 1);
    if (t < 2 / 2.75) return arc(1.5, 1.0 / 4);
    if (t < 2.5 / 2.75) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

}  // namespace

double eased(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::inOut: return t * t * (3 - 2 * t);
        case Ease::sineIn: return 1 - std::cos(t * pi / 2);
        case Ease::sineOut: return std::sin(t * pi / 2);
        case Ease::sineInOut: return (1 - std::cos(t * pi)) / 2;
        case Ease::expoOut: return 1 - std::exp2(-10 * t);
        case Ease::backIn: return backIn(t);
        case Ease::backOut: return 1 - backIn(1 - t);
        case Ease::bounceOut: return bounceOut(t);
        // The shift of 0.075, a quarter of the 0.3 period, starts the curve at 0; at 0.15 it
        // reaches about 1.35.
        case Ease::elasticOut: return 1 + std::exp2(-10 * t) * std::sin((t - 0.075) * 2 * pi / 0.3);
        case Ease::step: return 0;
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // Must keep the order of the enum, as the index found is cast to an Ease.
    constexpr std::string_view names[] = {"linear",    "in",         "out",     "inOut",  "sineIn",
                                          "sineOut",   "sineInOut",  "expoOut", "backIn", "backOut",
                                          "bounceOut", "elasticOut", "step"};
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) return std::nullopt;
    return static_cast<Ease>(found - names);
}

}  // namespace glim
