// The libFuzzer entry; scripts/fuzz.sh builds and runs it.
#include "tests/fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view bytes(data, size);
    if (!glim::test::framesAreSound(bytes) || !glim::test::updateListIsSound(bytes)) std::abort();
    return 0;
}
