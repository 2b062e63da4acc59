/*
 * Runs each file of the FUZZ_CASES directory through the soundness checks of both readers and
 * names the file that fails.
 */
#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "tests/fuzz/Readers.h"

namespace glim::test {
namespace {

TEST(FuzzCases, TheReadersKeepTheirPromises) {
    for (const auto& file : std::filesystem::directory_iterator(FUZZ_CASES)) {
        const std::string bytes = readFile(file).value();
        EXPECT_TRUE(framesAreSound(bytes)) << file;
        EXPECT_TRUE(updateListIsSound(bytes)) << file;
    }
}

}  // namespace
}  // namespace glim::test
