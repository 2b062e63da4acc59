/*
 * Feeds UpdateList::parse a good list, lists that it must refuse, and 3000 randomly damaged copies
 * of the good one. A refusal shows as an empty result, not as an exception. The files that an
 * accepted list stages must stay inside the update folder.
 */
#include <gmock/gmock.h>

#include "app/publicdata/update/UpdateList.h"
#include "platform/core/Random.h"

namespace glim {
namespace {

const std::string sample = R"(local flist = {"ver": "101", "build": 2, "remove": ["old/a..b"], "stage": [
    {"name": "game.pkg", "code": "c0de", "act": "load"}, {"name": "./x/y.png"}, {"code": "0"}, {"name": "z"}]})";

TEST(UpdateList, ReadsUpToTheFirstEntryWithoutAName) {
    const UpdateList list = UpdateList::parse(sample).value();
    EXPECT_EQ(list.ver, 101);
    EXPECT_EQ(list.build, 2);
    EXPECT_THAT(list.stage, testing::ElementsAre(testing::FieldsAre("game.pkg", "c0de", true),
                                                 testing::FieldsAre("./x/y.png", "", false)));
    // Counts the whole array, though the third entry, having no name, ends the reading before "z".
    EXPECT_EQ(list.entryCount, 4u);
    EXPECT_THAT(list.remove, testing::ElementsAre("old/a..b"));
}

TEST(UpdateList, RefusesWhatIsNoListOrLeavesTheFolder) {
    for (const char* text :
         {"", "local", R"(flist = {"ver": 1})", R"(local a = {"ver": 1} run("x"))", "local a = {}",
          R"(local a = {"ver": "1x"})", R"(local a = {"ver": 1, "stage": 5})"})
        EXPECT_FALSE(UpdateList::parse(text)) << text;

    // JSON unescapes these once more: the last three become \x, ..\x and two dots followed by a
    // NUL.
    for (const char* name :
         {"", "/etc/x", "..", "../x", "a/../../x", "a/..", R"(\\x)", R"(..\\x)", R"(..\u0000)"}) {
        EXPECT_FALSE(UpdateList::parse(fmt::format(R"(local a = {{"ver": 1, "remove": ["{}"]}})", name)))
            << name;
        // The nameless first entry would end the reading, yet a bad name behind it still refuses
        // the list.
        EXPECT_FALSE(UpdateList::parse(
            fmt::format(R"(local a = {{"ver": 1, "stage": [{{}}, {{"name": "{}"}}]}})", name)))
            << name;
    }
}

TEST(UpdateList, MangledListsNeverThrowOrNameAFileOutside) {
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text = sample;
        // Replacing 0, 1 or 2 bytes by one inserts, overwrites or shortens.
        for (int edits = random.between(1, 3); edits > 0; --edits)
            text.replace(random.between(0, static_cast<int>(text.size()) - 1), random.between(0, 2), 1,
                         random.pick(std::string_view("./\\\"{}[],:-9e\xff")));
        for (const auto& file : UpdateList::parse(text).value_or(UpdateList()).stage)
            EXPECT_TRUE(
                (std::filesystem::path("/upd") / file.name).lexically_normal().string().starts_with("/upd/"));
    }
}

}  // namespace
}  // namespace glim
