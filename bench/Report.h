// The lines of the benchmark's table: each figure beside its limit.
#pragma once

#include <string_view>

#include "tools/drive/Stopwatch.h"

namespace glim::bench {

struct Limit {
    enum class Kind { atMost, atLeast };

    Kind kind;
    double value;

    bool metBy(double figure) const { return kind == Kind::atMost ? figure <= value : figure >= value; }
};

constexpr Limit atMost(double value) {
    return {Limit::Kind::atMost, value};
}

constexpr Limit atLeast(double value) {
    return {Limit::Kind::atLeast, value};
}

// One table, printed as it grows.
class Report {
public:
    explicit Report(std::string_view title);

    void add(std::string_view what, double figure, Limit limit);
    // A figure that comes from timing. It is the wall clock's that has to meet the limit.
    void add(std::string_view what, drive::Spent figure, Limit limit);

    bool allMet() const { return allMet_; }

private:
    void print(std::string_view what, double figure, std::string_view byCpu, Limit limit);

    bool allMet_ = true;
};

}  // namespace glim::bench
