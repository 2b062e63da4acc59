/*
 * Prints each figure as a row as soon as it is added, and remembers whether every row so far has
 * met its limit.
 */
#include "bench/Report.h"

#include <fmt/format.h>

namespace glim::bench {

Report::Report(std::string_view title) {
    // The 58 columns match a row's two-space indent and 56 for its name.
    fmt::print("\n{:<58}{:>10}{:>10}{:>11}\n", title, "measured", "by CPU", "limit");
}

void Report::add(std::string_view what, double figure, Limit limit) {
    print(what, figure, "", limit);
}

void Report::add(std::string_view what, drive::Spent figure, Limit limit) {
    print(what, figure.wall, fmt::format("{:.2f}", figure.cpu), limit);
}

void Report::print(std::string_view what, double figure, std::string_view byCpu, Limit limit) {
    const std::string bound =
        fmt::format("{} {:.3g}", limit.kind == Limit::Kind::atMost ? "<=" : ">=", limit.value);
    fmt::print("  {:<56}{:>10.2f}{:>10}{:>11}{}\n", what, figure, byCpu, bound,
               limit.metBy(figure) ? "" : "  MISSED");
    std::fflush(stdout);
    // One miss stays, whatever later rows bring.
    allMet_ &= limit.metBy(figure);
}

}  // namespace glim::bench
