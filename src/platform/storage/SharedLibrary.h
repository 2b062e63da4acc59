// Loads a shared library from memory, so that nothing can swap its bytes between a check and the loading.
#pragma once

#include <string_view>

namespace glim {

// The address of the library's symbol, or null with the reason logged. The library stays for good, since
// whatever it creates may outlive any owner that it could be given.
void* loadLibrary(std::string_view bytes, const char* symbol);

}  // namespace glim
