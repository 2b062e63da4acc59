/*
 * Checks the limits of the Json readers and the independence of copied values.
 */
#include <gtest/gtest.h>

#include "platform/core/Json.h"

namespace glim {
namespace {

TEST(Json, ReadersRefuseWhatIsAbsentMistypedOrOutOfRange) {
    const Json json = *Json::parse(R"({"coin": 5000000000, "name": "Ann", "huge": 1e300, "list": [1, 2]})");

    EXPECT_EQ(json["coin"].int64(), 5'000'000'000);
    EXPECT_EQ(json["list"][1].integer(), 2);
    // Looking inside an absent member gives another absent one, so a single default covers the
    // whole path.
    EXPECT_EQ(json["absent"]["deeper"].integer(7), 7);
    EXPECT_THROW(json["absent"].integer(), JsonError);
    // A default stands in for absence only; a value of the wrong type still throws.
    EXPECT_THROW(json["name"].integer(7), JsonError);
    // Five billion fits in 64 bits but not in 32.
    EXPECT_THROW(json["coin"].integer(), JsonError);
    EXPECT_THROW(json["huge"].int64(), JsonError);
    EXPECT_THROW(json["name"].items(), JsonError);
    EXPECT_FALSE(Json::parse("{\"cut\": "));
    // Well-formed, but nested too deeply to be accepted.
    EXPECT_FALSE(Json::parse(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(Json, CopiesAreIndependentAndNullMembersAreLeftOut) {
    const Json original =
        Json::object({{"inner", Json::object({{"on", true}})}, {"none", std::optional<int>()}});
    Json inner = original["inner"];
    inner.set("list", std::vector{1, 2});

    EXPECT_EQ(original.dump(), R"({"inner":{"on":true}})");
    EXPECT_EQ(inner.dump(), R"({"list":[1,2],"on":true})");
}

}  // namespace
}  // namespace glim
