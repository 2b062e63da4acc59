#include "platform/storage/SharedLibrary.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Log.h"

namespace glim {
namespace {

bool fillAndSeal(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fcntl(file, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) == 0;
}

}  // namespace

void* loadLibrary(std::string_view bytes, const char* symbol) {
    // Never closed once loaded: the loader knows a library by its path, which holds this number.
    const int file = memfd_create("glimmerhall-package", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    const bool filled = file >= 0 && fillAndSeal(file, bytes);
    void* library = filled ? dlopen(fmt::format("/proc/self/fd/{}", file).c_str(), RTLD_NOW) : nullptr;
    if (!library) {
        log::error("a library could not be loaded: {}", filled ? dlerror() : std::strerror(errno));
        if (file >= 0) close(file);
        return nullptr;
    }
    void* address = dlsym(library, symbol);
    if (!address) log::error("a library lacks {}", symbol);
    return address;
}

}  // namespace glim
