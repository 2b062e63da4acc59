/*
 * Checks what a store still gives back after its process is killed, its file is damaged or no file
 * can be made. The first two cases reopen the same path and so read what reached the disk. The
 * last reads from the object that took the value.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "tests/support/TempDir.h"

namespace glim {
namespace {

struct StoreTest : testing::Test {
    test::TempDir folder;
    std::filesystem::path file = folder.path() / "store.db";
};

TEST_F(StoreTest, FlushedValuesSurviveAKilledProcess) {
    // The length counts the null and the two UTF-8 bytes of the last letter: 26 + 1 + 2.
    const std::string awkward("'); DROP TABLE entries; --\0ü", 29);
    const auto writeAndDie = [&] {
        Store store(file);
        store.set("coins", 9'000'000'000'000);
        store.set(awkward, awkward);
        store.set("digits", "12");
        store.flush();
        // Never flushed, and SIGKILL lets no destructor run, so the earlier amount must come back.
        store.set("coins", 1);
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Store store(file);
    EXPECT_EQ(store.integer("coins"), 9'000'000'000'000);
    EXPECT_EQ(store.text(awkward), awkward);
    EXPECT_EQ(store.text("digits"), "12");
    EXPECT_EQ(store.integer("never"), 0);
    EXPECT_EQ(store.text("never"), "");
}

TEST_F(StoreTest, DamagedFileIsSetAsideAndANewOneBegun) {
    Store(file).set("a", 1);
    const std::string whole = *readFile(file);
    // The first content is wrong from its first byte; the second keeps 4096 good bytes and spoils
    // what follows.
    for (const std::string& damaged :
         {std::string(5000, 'x'), whole.substr(0, 4096) + std::string(4096, 'x')}) {
        writeFile(file, damaged);
        EXPECT_EQ(Store(file).integer("a"), 0);
        EXPECT_EQ(readFile(file.string() + ".damaged"), damaged);

        // Without a flush, the value must be saved by the time the temporary store is destroyed at
        // the end of the statement.
        Store(file).set("a", 2);
        EXPECT_EQ(Store(file).integer("a"), 2);
    }
}

TEST_F(StoreTest, WorksFromMemoryWhereNoFileCanBeKept) {
    writeFile(file, "a file where a folder should be");
    Store store(file / "store.db");
    store.set("a", 1);
    store.flush();
    EXPECT_EQ(store.integer("a"), 1);
}

}  // namespace
}  // namespace glim
