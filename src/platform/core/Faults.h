// The global error handler: what goes wrong is logged and counted, and the game goes on.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace glim {

// What went wrong so far. The driver and the tests fail on any of it.
struct Faults {
    int errors = 0;
    std::set<std::string> missing;
};

Faults& faults();

// Logs the exception being handled, with the stack of the place that threw it.
void reportCurrentException();

// Logs, once for each name, a resource that is absent or damaged.
void reportMissing(std::string_view name);

// Runs a callback under the error handler.
template <class Function>
void guarded(Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        reportCurrentException();
    }
}

}  // namespace glim
