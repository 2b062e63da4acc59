/*
 * Follows a picture from its web address to the screen and to the disk. A sprite asks the shared
 * cache, which takes the picture from memory, from a file named after the address's md5, or from
 * the web. A reply is decoded away from the game's thread and handed over in a later frame. So a
 * test must finish the requests, then the decoding, then run a frame before it may expect an
 * image.
 */
#include "app/publicdata/NetSprite.h"
#include "app/publicdata/NetSpriteData.h"
#include "platform/core/Folders.h"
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
        // Presents an empty frame and saves it, which gives a real PNG of 100 x 50 pixels to
        // serve.
        display.painter().begin(display.pixels());
        display.painter().present();
        display.savePng(folder.path() / "picture.png");
        picture = readFile(folder.path() / "picture.png").value();
        web.serve("/me", {picture});
    }

    // The reply, and then the frame in which its picture is handed over.
    static void finishPictures() {
        // The order matters: decoding starts only when the reply is in, and its result is handed
        // over only in a frame that follows.
        finishRequests();
        netSpriteData().finishDecoding();
        runFor(1.0s / 60);
    }

    // The sprite lives just for this call, so a later call with the same address starts from what
    // the cache has kept.
    static bool shows(const std::string& address) {
        const NetSprite sprite(address, {35, 35});
        finishPictures();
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
    EXPECT_FALSE(first.image()) << "decoded on the game's thread, in the frame of the reply";
    finishPictures();
    // The image keeps its own size, while the sprite's box has the size that was asked for.
    EXPECT_EQ(first.image().size(), Size(100, 50));
    EXPECT_EQ(first.screenBox().size, Size(35, 35));
    EXPECT_EQ(state.load()["netSprite"], Json::array({md5(url)}));

    // This sprite has its image straight from the constructor, with no request or frame run in
    // between.
    EXPECT_EQ(NetSprite(url, {35, 35}).image().texture, first.image().texture) << "decoded again";

    // Replaces the cache, so only the file and the saved list are left to find the picture by.
    cache.emplace();  // as after a restart
    const NetSprite again(url, {35, 35});
    finishPictures();
    EXPECT_TRUE(again.image());
    EXPECT_TRUE(client.idle());
}

TEST_F(NetSpriteTest, ADownloadOutlivesItsSpriteAndALostFileIsFetchedAgain) {
    // The sprite is a temporary and gone at the end of this line, yet its file must be there to
    // remove two lines on.
    EXPECT_FALSE(NetSprite(url, {35, 35}).image());
    finishPictures();
    EXPECT_TRUE(std::filesystem::remove(folder.path() / "netSprite" / (md5(url) + ".png")));
    EXPECT_TRUE(shows(url));
    EXPECT_EQ(web.takeRequests().size(), 2u);
    EXPECT_EQ(state.load()["netSprite"].size(), 1u);
}

TEST_F(NetSpriteTest, WhatIsNoFitPictureIsNeitherShownNorKept) {
    // Each page breaks one rule: a good picture with status 404, a page that is no picture, a good
    // picture with 3 MiB behind it, and a PNG whose width, at bytes 16 to 19, is rewritten to
    // 0x7530, or 30000.
    web.serve("/missing", {picture, 404});
    web.serve("/page", {"<html>Please sign in to this network</html>"});
    web.serve("/heavy", {picture + std::string(3 << 20, '\0')});
    web.serve("/vast", {std::string(picture).replace(16, 4, "\0\0\x75\x30"s)});
    for (const char* path : {"/missing", "/page", "/heavy", "/vast"})
        EXPECT_FALSE(shows(web.url(path))) << path;
    // The file is a good picture, so only its kind of address can be the reason to refuse it.
    EXPECT_FALSE(shows("file://" + (folder.path() / "picture.png").string()));
    EXPECT_FALSE(shows(""));
    EXPECT_THAT(state.load()["netSprite"].items(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "netSprite"));
}

// A few dozen bytes each, that a decoder trusting the header would unpack to a 6000 x 6000 picture.
std::string gifWithFrame(int side) {
    // GIF stores numbers with the low byte first: 6000 is 0x1770 and becomes 0x70, 0x17.
    const auto low = [](int number) { return std::string{char(number & 0xff), char(number >> 8)}; };
    const std::string screen = "GIF89a" + low(16) + low(16) + "\x80\0\0"s + "\0\0\0\xff\xff\xff"s;
    // Only the frame takes the given side; the screen stays 16 x 16. The s suffix keeps the zero
    // bytes in these literals.
    const std::string frame = ","s + low(0) + low(0) + low(side) + low(side) + "\0"s;
    return screen + "!\xfe\x03why\0"s + frame + "\x02\x01\x2c\0;"s;  // a note, then clear and end codes
}

// Without a zero byte, since content sniffing would stop at one before it found the drawing.
std::string drawingBehindJpegHeader() {
    std::string header = "\xff\xd8\xff\xc0\x01\x01\x08\x01\x01\x01\x01\x01"s;  // 257 x 257
    // The segment's length field says 0x101 and counts from offset 4, so the drawing starts right
    // where the segment ends.
    header.resize(4 + 0x101, '\x01');
    return header + R"(<svg xmlns="http://www.w3.org/2000/svg" width="6000" height="6000">)"
                    R"(<rect width="6000" height="6000" fill="red"/></svg>)";
}

TEST_F(NetSpriteTest, APictureIsJudgedByWhatItDecodesToAndNeverKeptOtherwise) {
    web.serve("/gif", {gifWithFrame(16)});
    web.serve("/jpeg", {readFile(builtResources() / "res/cover/jpcover_1001.jpg").value()});
    web.serve("/wide-frame", {gifWithFrame(6000)});
    web.serve("/drawing", {drawingBehindJpegHeader()});
    const std::size_t textures = Texture::totalBytes();
    std::vector<std::unique_ptr<NetSprite>> sprites;
    for (const char* path : {"/gif", "/jpeg", "/wide-frame", "/drawing"})
        sprites.push_back(std::make_unique<NetSprite>(web.url(path), Size{35, 35}));
    finishPictures();

    EXPECT_EQ(sprites[0]->image().size(), Size(16, 16));
    EXPECT_TRUE(sprites[1]->image());
    EXPECT_FALSE(sprites[2]->image()) << "a frame larger than its screen";
    EXPECT_FALSE(sprites[3]->image()) << "a drawing behind a JPEG header";
    // A decoded picture of 6000 x 6000 would take 144 million bytes at four a pixel, far above the
    // 4 MiB allowed here.
    EXPECT_LT(Texture::totalBytes(), textures + (4 << 20));
    EXPECT_EQ(state.load()["netSprite"].size(), 2u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "netSprite"), {}), 2);
}

TEST_F(NetSpriteTest, WithoutANetworkNothingIsAsked) {
    client.network = [] { return Network::none; };
    const NetSprite sprite("http://example.org/me", {35, 35});
    EXPECT_TRUE(client.idle());
    EXPECT_THAT(logged.text(), testing::HasSubstr("network not avaliable"));
}

// The first segment, 0x10 bytes long, must be stepped over to reach the one with the size. There
// the height comes first: 0x0032 is 50, then 0x012c is 300. Any shorter cut must give no size.
TEST(PictureHeader, FindsTheSizeOfAJpegOrGifFrameAndSurvivesAnyCut) {
    const std::string jpeg =
        "\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xff\xc2\0\x11\x08\0\x32\x01\x2c"s;
    EXPECT_EQ(pictureSize(jpeg), Size(300, 50));
    for (std::size_t length = 0; length < jpeg.size(); ++length)
        EXPECT_FALSE(pictureSize(jpeg.substr(0, length)));
    const std::string gif = gifWithFrame(6000);
    EXPECT_EQ(pictureSize(gif), Size(6000, 6000));
    // A frame's descriptor is ten bytes from its comma on, so a cut before its end gives no size.
    // The note ahead of the comma has to be skipped.
    for (std::size_t length = 0; length < gif.find(',') + 10; ++length)
        EXPECT_FALSE(pictureSize(gif.substr(0, length)));
}

}  // namespace
}  // namespace glim::test
