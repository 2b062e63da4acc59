/*
 * Tests how Config merges settings, rejects bad ones and fits the screen, and how NumFormatTool
 * groups digits.
 */
#include <gmock/gmock.h>

#include "app/publicdata/Config.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {
namespace {

Json json(std::string_view text) {
    return Json::parse(text).value();
}

TEST(Config, AddressesFollowTheChosenHostAndGivenSettingsBeatAnUpdate) {
    Config config;
    // The host index counts from 1, so 2 picks "b".
    config.apply(json(R"({"Global_HostArr": ["a", "b"], "Global_HostIndex": 2, "IsShowWeb": true})"));
    EXPECT_EQ(config.Global_Host_CDN, "b:8080");

    config.setServer("c", 1, 2);
    // The host was set by setServer and resists the update; IsDravo was not given before, so the
    // update decides it.
    config.applyUpdate(json(R"({"Global_Host": "d", "IsDravo": false})"));
    EXPECT_EQ(config.Global_Host_CDN, "c:2");
    EXPECT_TRUE(config.IsShowWeb);
    EXPECT_FALSE(config.IsDravo);
}

TEST(Config, BadSettingsChangeNothing) {
    Config config;
    // The first two begin with a valid IsDravo, which must not stick when a later key fails. The
    // others are a port above 65535, an index out of range and a list in place of an object.
    for (const char* bad : {R"({"IsDravo": false, "Net_Prot": 1})", R"({"IsDravo": false, "Net_Port": "1"})",
                            R"({"Net_Port": 70000})", R"({"Global_HostIndex": 4})", "[1]"}) {
        EXPECT_THROW(config.apply(json(bad)), JsonError) << bad;
        EXPECT_TRUE(config.IsDravo);
    }
    EXPECT_NO_THROW(config.apply(Json::object()));
}

TEST(Config, DesignSizeKeepsItsHeightExceptOnTheTwoTabletScreens) {
    struct Case {
        Size pixels;
        Size design;
        bool tablet;
    };
    // 2560 by 1280 is halved to a height of 640. The two 4:3 screens count as tablets, yet only
    // 2048 by 1536 gets a height of 768; 800 by 600 becomes 853.3 by 640.
    for (const Case& c :
         {Case{{1136, 640}, {1136, 640}, false}, Case{{2560, 1280}, {1280, 640}, false},
          Case{{2048, 1536}, {1024, 768}, true}, Case{{800, 600}, {640 * 4 / 3.0, 640}, true}}) {
        Config config;
        EXPECT_EQ(config.fitScreen(c.pixels), c.design) << c.pixels.width;
        EXPECT_EQ(config.Device_Is_Ipad, c.tablet) << c.pixels.width;
    }
}

TEST(NumFormatTool, GroupsOnlyTheDigitsOfTheWholePart) {
    // The sign is not a digit to be grouped: "-100" gets no comma. Digits after the point stay as
    // they are.
    const std::map<std::string, std::string> cases{
        {"", ""},         {"999", "999"},          {"1000", "1,000"},  {"123456", "123,456"},
        {"-100", "-100"}, {"-100000", "-100,000"}, {"255.0", "255.0"}, {"1234.5678", "1,234.5678"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumFormatTool::getResultNum(number), text);
    EXPECT_EQ(NumFormatTool::getResultNum(12'345'678'901), "12,345,678,901");
}

}  // namespace
}  // namespace glim
