/*
 * Bakes update lists from a temporary build folder and compares their versions with the packaged
 * list, before and after the art changes.
 */
#include <gmock/gmock.h>

#include "app/publicdata/update/UpdateList.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/SearchPath.h"
#include "tests/support/TempDir.h"
#include "tools/bake/UpdateLists.h"

namespace glim {
namespace {

TEST(BakedLists, OfferANewVersionExactlyWhenTheArtHasChanged) {
    const test::TempDir build;
    // Each call writes the lists anew and then reads back one of them.
    const auto bakeList = [&](const char* name) {
        bake::writeUpdateLists(build.path());
        return UpdateList::parse(readFile(build.path() / "content" / name).value()).value();
    };
    writeFile(build.path() / "res/theme1003/packaged.png", "p");
    writeFile(build.path() / "content/theme1007/bat.png", "old");
    const UpdateList first = bakeList("flist1007");
    EXPECT_THAT(first.stage,
                testing::ElementsAre(testing::FieldsAre("theme1007/bat.png", md5("old"), false)));

    SearchPath resources;
    // Added after the first bake and before packaged() is called, which takes no path of its own.
    resources.add(build.path() / "res/config");
    const UpdateList packaged = UpdateList::packaged();
    EXPECT_GT(first.ver, packaged.ver);
    EXPECT_EQ(first.build, packaged.build);
    // Lists without downloadable art of their own stay at the packaged version.
    EXPECT_EQ(bakeList("flist1003").ver, packaged.ver);
    EXPECT_EQ(bakeList("public/flist").ver, packaged.ver);
    EXPECT_EQ(bakeList("flist1007").ver, first.ver);

    // As long as the old text, so a comparison of file sizes would miss the change.
    writeFile(build.path() / "content/theme1007/bat.png", "new");
    EXPECT_GT(bakeList("flist1007").ver, first.ver);
}

}  // namespace
}  // namespace glim
