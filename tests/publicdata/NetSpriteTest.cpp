#include "app/publicdata/NetSprite.h"
#include "app/publicdata/NetSpriteData.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/Images.h"
#include "platform/gfx/Painter.h"
#include "platform/gfx/PictureHeader.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/StateFile.h"
#include "tests/publicdata/Services.h"

namespace glim::test {
namespace {

using namespace std::string_literals;
using testing::IsEmpty;

struct NetSpriteTest : WithServices {
    NetSpriteTest() {
        display.painter().begin(display.pixels());
        display.painter().present();
        display.savePng(folder.path() / "picture.png");
        picture = readFile(folder.path() / "picture.png").value();
        web.serve("/me", {picture});
    }

    static bool shows(const std::string& address) {
        const NetSprite sprite(address, {35, 35});
        finishRequests();
        return static_cast<bool>(sprite.image());
    }

    Display display{{.pixels = {100, 50}, .design = {100, 50}}};
    Images images;
    StateFile state{folder.path() / "data.txt", "glim"};
    std::optional<NetSpriteData> cache{std::in_place};
    WebStub web;
    std::string url = web.url("/me");
    std::string picture;
};

TEST_F(NetSpriteTest, APictureFillsItsSizeAndComesFromItsFileEverAfter) {
    const NetSprite first(url, {35, 35});
    EXPECT_FALSE(first.image());
    EXPECT_EQ(state.load(), json(R"({"netSprite":[]})"));
    finishRequests();
    EXPECT_EQ(first.image().size(), Size(100, 50));
    EXPECT_EQ(first.screenBox().size, Size(35, 35));
    EXPECT_EQ(state.load()["netSprite"], Json::array({md5(url)}));

    cache.emplace();  // as after a restart
    EXPECT_TRUE(NetSprite(url, {35, 35}).image());
    EXPECT_TRUE(client.idle());
}

TEST_F(NetSpriteTest, ADownloadOutlivesItsSpriteAndALostFileIsFetchedAgain) {
    EXPECT_FALSE(NetSprite(url, {35, 35}).image());
    finishRequests();
    EXPECT_TRUE(std::filesystem::remove(folder.path() / "netSprite" / (md5(url) + ".png")));
    EXPECT_TRUE(shows(url));
    EXPECT_EQ(web.takeRequests().size(), 2u);
    EXPECT_EQ(state.load()["netSprite"].size(), 1u);
}

TEST_F(NetSpriteTest, WhatIsNoFitPictureIsNeitherShownNorKept) {
    web.serve("/missing", {picture, 404});
    web.serve("/page", {"<html>Please sign in to this network</html>"});
    web.serve("/heavy", {picture + std::string(3 << 20, '\0')});
    web.serve("/vast", {std::string(picture).replace(16, 4, "\0\0\x75\x30"s)});
    for (const char* path : {"/missing", "/page", "/heavy", "/vast"})
        EXPECT_FALSE(shows(web.url(path))) << path;
    EXPECT_FALSE(shows("file://" + (folder.path() / "picture.png").string()));
    EXPECT_FALSE(shows(""));
    EXPECT_THAT(state.load()["netSprite"].items(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "netSprite"));
}

TEST_F(NetSpriteTest, WithoutANetworkNothingIsAsked) {
    client.network = [] { return Network::none; };
    const NetSprite sprite("http://example.org/me", {35, 35});
    EXPECT_TRUE(client.idle());
    EXPECT_THAT(logged.text(), testing::HasSubstr("network not avaliable"));
}

TEST(PictureHeader, FindsTheSizeOfAJpegOrGifAndSurvivesAnyCut) {
    const std::string jpeg =
        "\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xff\xc2\0\x11\x08\0\x32\x01\x2c"s;
    EXPECT_EQ(pictureSize(jpeg), Size(300, 50));
    for (std::size_t length = 0; length < jpeg.size(); ++length)
        EXPECT_FALSE(pictureSize(jpeg.substr(0, length)));
    EXPECT_EQ(pictureSize("GIF89a\x2c\x01\x32\0"s.append(20, '\0')), Size(300, 50));
}

}  // namespace
}  // namespace glim::test
