/*
 * Sends each line to standard error and, while a Capture lives, also appends it to a shared
 * buffer. One mutex covers both steps, so the copy keeps the order of the log.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <optional>

namespace glim::log {
namespace {

std::mutex mutex;
// Has a value only during the life of a Capture.
std::optional<std::string> captured;

spdlog::logger makeLogger() {
    spdlog::logger logger("glimmerhall", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("%H:%M:%S.%e %L %v");
    return logger;
}

}  // namespace

void write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match its enumerators: error is 2 and picks err.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    // Built on first use, which the language makes safe between threads.
    static spdlog::logger logger = makeLogger();

    const std::scoped_lock lock(mutex);
    logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    if (captured) captured->append(line).push_back('\n');
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    captured.emplace();
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    captured.reset();
}

std::string Capture::text() const {
    const std::scoped_lock lock(mutex);
    return captured.value_or("");
}

}  // namespace glim::log
