/*
 * Runs a theme's download layer over a bare lobby, against a folder of served files or a small web
 * server, and checks what reaches the disk, the search path and the lobby. The fixture is already
 * in the lobby when a test body starts. From there a test offers a version, opens the layer and
 * waits for it to go; the lobby's record of entered themes tells success from failure.
 */
#include "platform/storage/SearchPath.h"
#include "tests/game/start/StartTest.h"
#include "tests/loopback/WebStub.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

struct DownloadTest : StartTest {
    BareLobby& lobby = reachLobby();
    fs::path res = options.dataDir / "res";
    Published art{101, {{"theme1007/a.txt", "a1"}, {"theme1007/b.txt", "b1"}, {"theme1007/c d.txt", "c1"}}};

    void offer(const Published& version) const { version.writeTo(content / "flist1007"); }

    void open() {
        lobby.downloading = true;
        lobby.addChild<DownloadLayer>(99, 1007, lobby);
    }

    void finish() {
        game->untilGone("DownloadLayer", 1s);
        EXPECT_FALSE(lobby.downloading);
    }
};

TEST_F(DownloadTest, AThemeIsEnteredOnceItsFilesAreCurrent) {
    offer({});
    open();
    finish();
    EXPECT_FALSE(Installation::ofTheme(1007).exists());

    // The version rises with the content, to 102 and then 103, so each pass offers something newer
    // than what is installed, and the second shows that an installed file is replaced.
    for (const char* bytes : {"c1", "c2"}) {
        art.files["theme1007/c d.txt"] = bytes;
        ++art.ver;
        offer(art);
        open();
        finish();
        EXPECT_EQ(searchPath().read("c d.txt"), bytes);
    }
    EXPECT_TRUE(Installation::ofTheme(1007).exists());
    EXPECT_THAT(lobby.entered, ElementsAre(1007, 1007, 1007));
}

TEST_F(DownloadTest, AFailureClosesItWithoutEnteringTheTheme) {
    open();
    finish();

    offer(art);
    writeFile(content / "theme1007/b.txt", "cut");
    open();
    finish();

    WebStub web;
    web.serve("/quorvelGame/update/flist1007", {art.list()});
    web.serve("/quorvelGame/update/theme1007/a.txt", {.body = art.files.at("theme1007/a.txt"), .cut = true});
    config().setServer("127.0.0.1", 1, web.port());
    open();
    finish();
    // One request for the list and one for a.txt: the cut reply ends the download without a retry,
    // and b.txt is not asked for.
    EXPECT_EQ(web.takeRequests().size(), 2u);

    config().setServer("127.0.0.1", 1, 1);
    open();
    finish();
    EXPECT_THAT(lobby.entered, IsEmpty());
    EXPECT_FALSE(searchPath().find("a.txt"));
}

TEST_F(DownloadTest, CancelDeletesWhatWasStaged) {
    for (int i = 0; i < 6; ++i) art.files[fmt::format("theme1007/more{}", i)] = "more";
    offer(art);
    open();
    // Three files of nine make 33.3%, so there is staged work for the cancel to delete.
    game->until("the third file", [&] { return game->text("percent_label_green") == "33.3%"; });
    EXPECT_TRUE(fs::exists(res / "theme1007/a.txt.upd"));
    game->tap("cancle_btn");
    finish();
    game->wait(1s);

    EXPECT_EQ(audio().timesPlayed("xg_kaijm.mp3"), 1);
    EXPECT_THAT(lobby.entered, IsEmpty());
    EXPECT_TRUE(fs::is_empty(res / "theme1007"));
    EXPECT_FALSE(fs::exists(res / "flist1007.upd"));
}

TEST_F(DownloadTest, AThemeForALaterBuildLeadsToTheStore) {
    art.build = 2;
    offer(art);
    // Declining comes first, because agreeing leaves the layer with its cancel button up and a
    // recorded store call behind.
    for (const bool agrees : {false, true}) {
        open();
        expectTip("Need Update!", "Only avaliable in the latest version!");
        game->tap(agrees ? "ok_btn" : "close_btn");
        game->wait(1s);
        EXPECT_EQ(storePageOpened(), agrees);
        EXPECT_EQ(lobby.downloading, agrees);
        EXPECT_EQ(drive::find("cancle_btn") != nullptr, agrees);
    }
    EXPECT_THAT(lobby.entered, IsEmpty());
}

}  // namespace
}  // namespace glim::test
