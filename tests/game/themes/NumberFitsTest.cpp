// The numbers of the feature pop-ups keep the size that their themes give them up to six digits: the width
// that a number shrinks to, to keep within its well, is reached only by an amount of seven.
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"
#include "platform/ui/Layout.h"
#include "tests/support/GameTest.h"

namespace glim::test {
namespace {

// One number to check: the theme whose folder joins the search path, the layout to build and the
// label's name inside it. A layout may hold several such numbers, so layout and label together
// tell one row from another.
struct Fit {
    int theme;
    const char* layout;
    const char* label;
    // Only the "timerlabel" of 1012 turns this off: it is measured with "999999", while the other
    // rows get "999:999", which is one separator longer.
    bool grouped = true;  // else written in plain digits, as a bet multiplier may be
};

// googletest finds this through the type's namespace and prints it beside a failing row.
void PrintTo(const Fit& row, std::ostream* out) {
    *out << row.layout << " " << row.label;
}

struct NumberFits : GameTest, testing::WithParamInterface<Fit> {};

TEST_P(NumberFits, ShrinkOnlyFromSevenDigits) {
    const Fit& fit = GetParam();
    start();
    // The theme's folder has to be on the search path before the layout is built, because the
    // layout is asked for by its bare name.
    searchPath().add(options.resourceRoot / fmt::format("content/theme{}", fit.theme));
    auto& layout = stage().scene().addChild<Layout>(100, fit.layout);
    // The cast is to a reference, so a row that names another kind of label throws std::bad_cast
    // and fails instead of measuring the wrong thing.
    auto& label = dynamic_cast<GlyphLabel&>(layout.label(fit.label));
    // A label with no width to keep within would not shrink at any length, and the comparison at
    // the end would then prove nothing.
    ASSERT_GT(label.fit(), 0);

    label.setText("0");
    // One digit gives the height at the theme's own size. Shrinking to a width lowers the height
    // with it, so an equal height for six digits means that the number was left as it was.
    const double given = label.size().height;
    label.setText(fit.grouped ? "999:999" : "999999");
    EXPECT_DOUBLE_EQ(label.size().height, given);
}

INSTANTIATE_TEST_SUITE_P(
    Wells, NumberFits,
    testing::Values(Fit{1008, "1008_FinalFreeSpin", "freespinWin"}, Fit{1011, "theme1011_fsend", "numlabel"},
                    Fit{1012, "theme1012_fsend", "numlabel"}, Fit{1012, "theme1012_mgend", "score_label"},
                    Fit{1012, "theme1012_mgend", "timerlabel", false},
                    Fit{1012, "theme1012_mgend", "winlabel"}, Fit{1012, "theme1012_mgame", "win_label"},
                    Fit{1013, "theme1013_fsend", "numlabel"}, Fit{1013, "theme1013_miniend", "score_label"},
                    Fit{1013, "theme1013_miniend", "timer_label"},
                    Fit{1013, "theme1013_miniend", "win_label"}, Fit{1013, "theme1013_minigame", "win_label"},
                    Fit{1014, "theme1014_fsend", "win_label"}, Fit{1014, "theme1014_miniend", "score_label"},
                    Fit{1014, "theme1014_miniend", "time_label"}, Fit{1014, "theme1014_miniend", "win_label"},
                    Fit{1018, "theme1018_fsend", "numlabel"}, Fit{1019, "1019_FinalFreeSpin", "totalWin"},
                    Fit{1019, "1019_FinalBonus", "baseWin"}, Fit{1019, "1019_FinalBonus", "bet"},
                    Fit{1019, "1019_FinalBonus", "totalWin"}, Fit{1020, "theme1020_fsend", "numlabel"},
                    Fit{1020, "theme1020_mgend", "score_label"}, Fit{1020, "theme1020_mgend", "timerlabel"},
                    Fit{1020, "theme1020_mgend", "winlabel"}, Fit{1021, "1021_FinalFreeSpin", "totalWin"},
                    Fit{1021, "1021_FinalBonus", "baseWin"}, Fit{1021, "1021_FinalBonus", "bet"},
                    Fit{1021, "1021_FinalBonus", "totalWin"}, Fit{1022, "1022_FinalBonus", "baseWin"},
                    Fit{1022, "1022_FinalBonus", "bet"}, Fit{1022, "1022_FinalBonus", "totalWin"},
                    Fit{1023, "theme1023_fsend", "win_label"}, Fit{1023, "theme1023_mgend", "score_label"},
                    Fit{1023, "theme1023_mgame", "score_label"}, Fit{1023, "theme1023_mgame", "timer_label"},
                    Fit{1023, "theme1023_mgame", "total_label"}, Fit{1023, "theme1023_mgame2", "score_label"},
                    Fit{1023, "theme1023_mgame2", "timer_label"},
                    Fit{1023, "theme1023_mgame2", "total_label"}, Fit{1025, "1025_FinalFreeSpin", "totalWin"},
                    Fit{1026, "theme1026_fsend", "win_label"}, Fit{1026, "theme1026_mgend", "score_label"},
                    Fit{1026, "theme1026_mgend", "timer_label"}, Fit{1026, "theme1026_mgend", "win_label"}),
    [](const auto& info) {
        // Test names must be unique and may hold only letters, digits and underscores, hence both
        // parts and the replaced dashes.
        std::string name = fmt::format("{}_{}", info.param.layout, info.param.label);
        std::ranges::replace(name, '-', '_');
        return name;
    });

}  // namespace
}  // namespace glim::test
