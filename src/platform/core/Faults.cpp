/*
 * Records a stack trace at every throw, so that a handler can later log where the exception came
 * from. The replaced __cxa_throw fills a record for its thread, and reportCurrentException turns
 * that record into text beside the exception's message.
 */
#include "platform/core/Faults.h"

#include <dlfcn.h>
#include <execinfo.h>

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include "platform/core/Log.h"

namespace {

struct ThrowSite {
    void* frames[48];
    int depth;
};

// Holds the latest throw of each thread, so threads do not overwrite one another's trace.
thread_local ThrowSite lastThrow;

}  // namespace

// The stack is already unwound when a handler runs, so every throw, the standard library's included, passes
// through here to leave its trace behind.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    // RTLD_NEXT finds the definition after this one, the runtime's own. Calling it by name would
    // recurse without end.
    static const auto realThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    lastThrow.depth = backtrace(lastThrow.frames, std::size(lastThrow.frames));
    realThrow(exception, type, destroy);
    __builtin_unreachable();
}
}  // namespace __cxxabiv1

namespace glim {
namespace {

bool isPlumbing(std::string_view function) {
    return function.empty() || function.ends_with("__cxa_throw") || function.starts_with("std::") ||
           function.starts_with("void std::");
}

std::string describe(const ThrowSite& site) {
    static backward::TraceResolver resolver;
    std::string text;
    // Frame 0 is __cxa_throw itself.
    for (int i = 1; i < site.depth; ++i) {
        void* const call =
            static_cast<char*>(site.frames[i]) - 1;  // a frame holds the address after the call
        const auto frame = resolver.resolve(backward::Trace(call, i));
        if (isPlumbing(frame.object_function)) continue;
        text += fmt::format("\n    {:.160}", frame.object_function);
        if (frame.source.line > 0) text += fmt::format(" ({}:{})", frame.source.filename, frame.source.line);
    }
    return text;
}

std::string currentMessage() {
    try {
        // Rethrows to learn the type, so this must run inside a handler; otherwise the program
        // terminates.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

Faults& faults() {
    static Faults record;
    return record;
}

void reportCurrentException() {
    // Copied before anything else, since a new throw on this thread while the report is built
    // would overwrite it.
    const ThrowSite site = lastThrow;
    const std::string rule(40, '-');
    ++faults().errors;
    log::error("\n{}\nERROR: {}\n\nstack traceback:{}\n{}", rule, currentMessage(), describe(site), rule);
}

void reportMissing(std::string_view name) {
    // The second value is true only when the name was not yet in the set.
    if (faults().missing.emplace(name).second) log::error("missing or damaged resource: {}", name);
}

}  // namespace glim
