/*
 * Tests the recipe baker from both ends. The language test expands recipes in memory and compares
 * them with plainer ones; the BakerTest fixture writes a recipe into a temporary folder, runs
 * bakeAll on it and looks at the count, the errors or the files that come out. Bakes within one
 * test share that folder, so each sees what the earlier ones left behind, which several tests
 * depend on.
 */
#include <gmock/gmock.h>

#include "tests/support/TempDir.h"
#include "tools/bake/Baker.h"
#include "tools/bake/language/Expander.h"
#include "tools/bake/language/Parser.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::string expanded(std::string_view text) {
    auto file = parseRecipe(text, "test.art");
    Library library;
    // Definitions are collected before expansion, which needs the library to resolve uses of a
    // style. The fingerprint lets two recipes be compared by their statements instead of their
    // layout on the page.
    library.takeDefinitions(file);
    return Statement{.children = expand(file, library, {})}.fingerprint();
}

TEST(RecipeLanguage, ExpandsToPlainStatements) {
    // Some results worked out: 10/4+1 is 3.5, and {7:3} pads to three digits. Sorting goes by
    // value, so 800 comes before 12000, and puts numbers before words. In nested loops the inner
    // one runs fastest, and 5..3..-2 gives 5 and 3. In the style, w=4 makes k 8, at=1 passes
    // through "..." and the body lands in the slot. A palette colour is resolved when used, so
    // $dark follows main from red to blue.
    const std::pair<const char*, const char*> cases[] = {
        {"set s=10,4\na {s.x/s.y+1} {7:3} {commas(1234567)} # note", "a 3.5 007 1,234,567"},
        {"set l=800,30000,1500,12000\na {sort(l)[0]} {reverse(l)[0]}\nfor n {reverse(sort(l))} index=i : b "
         "$i $n",
         "a 800 12000\nb 0 30000\nb 1 12000\nb 2 1500\nb 3 800"},
        {"set l=b,10,a,9\nfor n {sort(l)} : a $n", "a 9\na 10\na a\na b"},
        {"for x 1 2 : for y 5..3..-2\n  a $x$y", "a 15\na 13\na 25\na 23"},
        {"a : b ; c\n  d", "a\n  b\n  c\n  d"},
        {"for n,c 1|x 2|y\n  if {n>1} : a $c\n  else : b $c", "b x\na y"},
        {"style s w lit=0 k={w*2}\n  a $k $lit ... : slot\ns 4 lit at=1 : b", "a 8 1 at=1 : b"},
        {"palette dark=$main-20 main=red\na $dark\nset main=blue\na $dark", "a red-20\na blue-20"},
    };
    for (const auto& [recipe, plain] : cases) EXPECT_EQ(expanded(recipe), expanded(plain)) << recipe;
}

class BakerTest : public testing::Test {
protected:
    // The recipe replaces the one from the last call for the same folder, while recipes in other
    // folders and the build output remain.
    Outcome bake(const std::string& recipe, const std::string& folder = "main") {
        std::filesystem::create_directories(root_ / "art" / folder);
        writeFile(root_ / "art" / folder / "a.art", recipe);
        return bakeAll({.source = root_, .build = root_ / "build"});
    }
    Path output(const std::string& name) const { return root_ / "build/res/main" / name; }

private:
    // Must stay above root_, which is initialised from it.
    glim::test::TempDir directory_;
    Path root_ = directory_.path();
};

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string others = "picture b.png 8 : use a.png\npicture c.png 8 : rect\n";
    EXPECT_EQ(bake(others + "picture a.png 8 : rect").baked, 3u);
    EXPECT_EQ(bake(others + "picture a.png 8 : rect").baked, 0u);
    // The changed a.png and b.png, which uses it, are made again; c.png is not.
    EXPECT_EQ(bake(others + "picture a.png 8 : ellipse").baked, 2u);

    // A recipe that cannot be parsed says nothing about what is gone, so earlier output has to
    // stay.
    bake("picture \"unclosed");
    EXPECT_TRUE(exists(output("a.png")));
    bake("picture c.png 8 : rect");
    EXPECT_FALSE(exists(output("a.png")));
    EXPECT_TRUE(exists(output("c.png")));
}

TEST_F(BakerTest, ReportsFaultsWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"picture a.png 8\n  rect radious=2", "a.art:2: 'rect' has no use for the key 'radious'"},
        {"picture a.png 8\n  rect fill=$nope", "a.art:2: there is no variable 'nope'"},
        {"layout a\n  sprite gone.png", "a.art:2: no recipe makes 'gone.png'"},
        {"layout a\n  keys x 0 1 of=gone", "a.art:2: there is no node 'gone'"},
        {"picture a.png 8 : use a.png", "keeps using itself"},
    };
    // ElementsAre with a single matcher also demands that one fault gives exactly one error.
    for (const auto& [recipe, message] : cases)
        EXPECT_THAT(bake(recipe).errors, ElementsAre(HasSubstr(message)));
}

TEST_F(BakerTest, OnlyThemesMayRepeatAName) {
    bake("picture a.png 8");
    EXPECT_THAT(bake("picture a.png 8", "theme1002").errors, IsEmpty());
    // The recipe in "main" from the first bake is still there and clashes with this one.
    EXPECT_THAT(bake("picture a.png 8", "cover").errors, ElementsAre(HasSubstr("already made")));
}

TEST_F(BakerTest, ATimelineShowsItsOwnNodesAndRepeatsWholeCycles) {
    // A cycle of 0.45 fits 2.2 times into the timeline of 1, so it is stretched to 0.5 and runs
    // twice. The "step" keys mark the jump back to 0 at each start.
    bake("animation a\n  timeline hit 1 loop : node n : keys x 0 9 time=0.45 repeat\n  timeline idle 1");
    const std::string json = readFile(output("a.anim.json"));
    EXPECT_THAT(json, HasSubstr(R"("keys":[[0,0,"step"],[0.5,9],[0.5,0,"step"],[1,9]])"));
    // The node belongs to "hit" alone, so "idle" has to hide it. Cutting the text at "idle" keeps
    // a match in the other timeline from counting.
    EXPECT_THAT(json.substr(json.find("idle")), HasSubstr(R"("n","property":"visible","keys":[[0,false]])"));
}

TEST_F(BakerTest, ANameIsNeverReadAsAFlag) {
    struct Case {
        const char* recipe;
        const char* file;
        const char* shows;
        const char* never;
    };
    // Where the word stands decides: "hidden 8" names the node and "8 hidden" hides it. In the
    // last case the word reaches the name through a style's parameter and still must not switch
    // clipping on.
    const Case cases[] = {
        {"animation a\n  node n\n  timeline loop 1 : keys x 0 9 of=n", "a.anim.json",
         R"("loop":{"duration":1,"loop":false)", R"("loop":true)"},
        {"animation a\n  node n\n  timeline loop 1 loop : keys x 0 9 of=n", "a.anim.json",
         R"("loop":{"duration":1,"loop":true)", R"("loop":false)"},
        {"layout a 8\n  node hidden 8", "a.layout.json", R"("name":"hidden")", R"("visible":false)"},
        {"layout a 8\n  node 8 hidden", "a.layout.json", R"("visible":false)", R"("name")"},
        {"style spot name clip=0\n  node $name clip=$clip\nlayout a 8\n  spot clip", "a.layout.json",
         R"("name":"clip")", R"("clip":true)"},
    };
    for (const auto& [recipe, file, shows, never] : cases) {
        EXPECT_THAT(bake(recipe).errors, IsEmpty()) << recipe;
        const std::string json = readFile(output(file));
        EXPECT_THAT(json, HasSubstr(shows)) << recipe;
        // The name alone could appear while the word was also taken as a flag, so the opposite
        // result is ruled out as well.
        EXPECT_THAT(json, Not(HasSubstr(never))) << recipe;
    }
}

}  // namespace
}  // namespace bake
