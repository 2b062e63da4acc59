/*
 * Holds the hash, hex and cipher functions to fixed answers and round trips, then saves and loads
 * a state file under a key. The functions answer bad input with nullopt. The file instead loads as
 * an empty object when it is absent, damaged or read with another key.
 */
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/StateFile.h"
#include "tests/support/TempDir.h"

namespace glim {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Crypto, MatchesKnownAnswers) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toHex(xxteaEncipher("", "")), "ab043705808c5d57");
    // The length is given because the expected bytes begin with a null, where a plain literal
    // would end.
    EXPECT_EQ(fromHex("00fF"), std::string("\0\xff", 2));
    for (const char* bad : {"0", "0g", "-1"}) EXPECT_EQ(fromHex(bad), std::nullopt) << bad;
}

TEST(Crypto, XxteaGivesBackTextsOfEveryLength) {
    // Lengths 0 to 19 cover each remainder against the cipher's four-byte words, and the bytes,
    // from 250 downwards, lie outside ASCII.
    for (std::string text; text.size() < 20; text += static_cast<char>(250 - text.size())) {
        const std::string cipher = xxteaEncipher(text, "abcd");
        EXPECT_EQ(xxteaDecipher(cipher, "abcd"), text);
        EXPECT_EQ(xxteaDecipher(cipher, "abce"), std::nullopt);
        EXPECT_EQ(xxteaDecipher(cipher.substr(1), "abcd"), std::nullopt);
    }
}

TEST(StateFile, LoadsWhatWasSavedAndAnythingElseAsEmpty) {
    const test::TempDir folder;
    const auto path = folder.path() / "data.txt";
    const StateFile file(path, "abcd");
    const log::Capture log;
    EXPECT_EQ(file.load(), Json::object());
    EXPECT_THAT(log.text(), HasSubstr("error code"));

    const Json index = Json::object({{"netSprite", Json::array({"a", "b"})}});
    ASSERT_TRUE(file.save(index));
    EXPECT_EQ(file.load(), index);
    EXPECT_EQ(StateFile(path, "dcba").load(), Json::object());

    const std::string whole = *readFile(path);
    EXPECT_THAT(whole, Not(HasSubstr("netSprite")));
    // Each round flips the lowest bit of one byte in a fresh copy, so damage at any single place
    // must be noticed.
    for (std::size_t place = 0; place < whole.size(); ++place) {
        std::string damaged = whole;
        damaged[place] ^= 1;
        writeFile(path, damaged);
        EXPECT_EQ(file.load(), Json::object()) << damaged;
    }
}

}  // namespace
}  // namespace glim
