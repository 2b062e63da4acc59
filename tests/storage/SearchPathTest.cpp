/*
 * Looks up pictures along three folders while leads begin and end. Each folder's "veil.png" holds
 * the folder's name, so the text read back tells which folder was chosen. "frame.png" lies in
 * "main" alone and shows that a lead falls back to the shared folder.
 */
#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "platform/storage/SearchPath.h"
#include "tests/support/TempDir.h"

namespace glim {
namespace {

// The shared folders come first on the path and the themes after them, as in the game.
struct SearchPathTest : testing::Test {
    test::TempDir root;
    SearchPath path;

    SearchPathTest() {
        for (const char* folder : {"main", "theme1019", "theme1021"}) {
            path.add(root.path() / folder);
            writeFile(root.path() / folder / "veil.png", folder);
        }
        writeFile(root.path() / "main/frame.png", "main");
        path.prefer("theme1021", "theme");
    }

    std::string found(std::string_view name) const { return *readFile(*path.find(name)); }
};

TEST_F(SearchPathTest, TheLeadingThemesOwnPictureStandsInForTheSharedOneUntilItIsLeft) {
    EXPECT_EQ(found("veil.png"), "main");
    {
        const SearchPath::Lead playing("theme1021");
        EXPECT_EQ(found("veil.png"), "theme1021");
        EXPECT_EQ(found("frame.png"), "main");
    }
    EXPECT_EQ(found("veil.png"), "main");
}

TEST_F(SearchPathTest, ALeadTakenLaterStandsWhenTheEarlierOneEnds) {
    // Held by pointer so that it can end before the later lead, which plain scopes would not
    // allow. Its end must leave the newer lead standing.
    auto leaving = std::make_unique<SearchPath::Lead>("theme1021");
    const SearchPath::Lead entering("theme1019");
    leaving.reset();
    EXPECT_EQ(found("veil.png"), "theme1019");
}

}  // namespace
}  // namespace glim
