// The numbers of the feature pop-ups stand at the size that their themes give them, however large the wells
// round them are drawn: cells of their atlas at their own scale, grown from the corner they are anchored at.
#include "tests/support/PlayTest.h"

namespace glim::test {
namespace {

struct Number {
    std::string label;
    Size cell;  // of its atlas
    double scale = 1;
    Vec2 anchor{0.5, 0.5};
};

struct Popups {
    int theme;
    std::string scenario;
    std::vector<Number> numbers;  // in the order in which their pop-ups come
};

void PrintTo(const Popups& row, std::ostream* out) {
    *out << row.theme << " " << row.scenario;
}

struct PopupNumbers : PlayTest, testing::WithParamInterface<Popups> {
    // The digit label of that name in the feature pop-up on show, or null.
    static const GlyphLabel* shown(std::string_view name) {
        for (const Node* node : drive::shownNodes()) {
            const auto* label = dynamic_cast<const GlyphLabel*>(node);
            if (!label || label->name() != name) continue;
            for (const Node* up = label; up; up = up->parent())
                if (dynamic_cast<const FeaturePopup*>(up)) return label;
        }
        return nullptr;
    }

    // Plays on as a player would, through the pop-ups and games before it, until that number shows and its
    // pop-up has grown to its size.
    const GlyphLabel& untilShown(std::string_view name) {
        const Seconds from = scheduler().now();
        while (!shown(name)) {
            if (scheduler().now() - from > 120s) throw std::runtime_error("no pop-up shows it");
            game->wait(0.25s);
            if (!shown(name)) drive::tapWhatIsAsked(*game);
        }
        game->wait(0.8s);
        return *shown(name);
    }
};

TEST_P(PopupNumbers, StandAtTheirThemesSizes) {
    const Popups& row = GetParam();
    startIn(row.theme);
    game->force(row.scenario);
    spin();
    for (const Number& number : row.numbers) {
        SCOPED_TRACE(number.label);
        const GlyphLabel& label = untilShown(number.label);
        const Size drawn = label.screenBox().size;
        EXPECT_NEAR(drawn.height, number.cell.height * number.scale, 0.5);
        // A count's every digit takes a whole cell.
        if (std::ranges::all_of(label.text(), [](unsigned char c) { return std::isdigit(c); })) {
            EXPECT_NEAR(drawn.width, label.text().size() * number.cell.width * number.scale, 0.5);
        }
        EXPECT_EQ(label.anchor(), number.anchor);
    }
    settle();
}

constexpr Vec2 lowerLeft{0, 0};

INSTANTIATE_TEST_SUITE_P(
    Themes, PopupNumbers,
    testing::Values(
        Popups{1002, "free", {{"freecount_label", {84, 145}, 0.55, lowerLeft}, {"winLable", {18, 30}, 1.8}}},
        Popups{1003, "free", {{"numlabel", {71, 74}}}},
        Popups{1004, "free", {{"freeSpinCount", {28, 33}, 1.6}, {"bonusWin", {28, 33}}}},
        Popups{1004, "bonus", {{"baseWin", {28, 33}}, {"bet", {28, 33}}, {"totalWin", {28, 33}}}},
        Popups{1006, "free", {{"spin_num_label", {90, 96}, 0.5}, {"score_label", {45, 48}, 0.5}}},
        Popups{1007, "free", {{"freeCountLable", {46, 58}}, {"winlabel", {46, 58}}}},
        Popups{1007,
               "bonus",
               {{"baseScore", {46, 58}, 0.6}, {"bet", {46, 58}, 0.6}, {"bonusWin", {46, 58}, 0.6}}},
        Popups{1009, "free", {{"totalWin", {71, 106}, 0.2}}},
        Popups{1009,
               "bonus",
               {{"baseWin", {71, 106}, 0.2}, {"betNum", {71, 106}, 0.2}, {"totalWin", {71, 106}, 0.2}}},
        Popups{1011, "free", {{"numlabel", {52, 103}, 0.5}}},
        Popups{1014,
               "bonus",
               {{"score_label", {35, 47}, 0.7}, {"time_label", {35, 47}, 0.7}, {"win_label", {35, 47}, 0.8}}},
        Popups{1015, "free", {{"num_label", {65, 106}, 0.4}, {"numlabel", {44, 47}, 0.5}}},
        Popups{
            1015,
            "bonus",
            {{"score_label", {44, 47}, 0.4}, {"timer_label", {44, 47}, 0.4}, {"win_label", {44, 47}, 0.5}}},
        Popups{1016, "free", {{"numlabel", {65.9, 104}}, {"winlabel", {27, 48}, 0.7}}},
        Popups{1017, "free", {{"freeSpinCount", {79, 84}}, {"totalWin", {18, 30}, 1.8}}},
        Popups{1019, "free", {{"freeSpinCount", {59, 71}, 0.9, lowerLeft}, {"totalWin", {33, 45}}}},
        Popups{1019, "bonus", {{"baseWin", {33, 45}}, {"bet", {33, 45}}, {"totalWin", {33, 45}}}},
        Popups{1021, "free", {{"freeSpinCount", {128, 116}, 0.9, lowerLeft}, {"totalWin", {55, 50}, 0.9}}},
        Popups{
            1021, "bonus", {{"baseWin", {55, 50}, 0.5}, {"bet", {55, 50}, 0.7}, {"totalWin", {55, 50}, 0.7}}},
        Popups{1022, "free", {{"totalWin", {29, 46}}}},
        Popups{1024, "free-10", {{"freeSpinLable", {39, 53}, 1.3, lowerLeft}, {"totalWin", {39, 53}}}},
        Popups{1024, "sector-2", {{"baseWin", {39, 53}}, {"bet", {39, 53}}, {"totalWin", {39, 53}}}},
        Popups{1025, "free", {{"totalWin", {55, 50}, 0.9}}}, Popups{1025, "bonus", {{"totalwin", {41, 58}}}}),
    [](const auto& info) {
        std::string scenario = info.param.scenario;
        std::ranges::replace(scenario, '-', '_');
        return fmt::format("{}_{}", info.param.theme, scenario);
    });

}  // namespace
}  // namespace glim::test
