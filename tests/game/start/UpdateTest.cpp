/*
 * Starts the game against a published version and checks which files are in place afterwards, in
 * the update folder and through the search path. Versions 101 and 102 follow each other, arrive
 * damaged, are cut off midway or wait for the player's consent, and the checks expect one version
 * complete rather than a mixture. Signed code packages travel the same way as ordinary files, and
 * a further fixture checks whether the game then uses them.
 */
#include "platform/storage/SearchPath.h"
#include "tests/game/start/SigningKey.h"
#include "tests/game/start/StartTest.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;

struct UpdateTest : StartTest {
    fs::path upd = options.dataDir / "upd";
    const Published first{101, {{"a.txt", "a1"}, {"b.txt", "b1"}}};
    // Compared with the first version, a.txt changes, c.txt and themeName.json are added and b.txt
    // is retired.
    const Published second{102, {{"a.txt", "a2"}, {"c.txt", "c2"}, {"themeName.json", "{}"}}, {"b.txt"}};

    void runUpdate() {
        launch();
        game->until("LoginScene", 2s);
    }

    void expectInstalled(const Published& version) const {
        // The installed list must match byte for byte. The files are read through the search path,
        // not from the folder, so one hidden by a packaged file would fail too.
        EXPECT_EQ(readFile(upd / "flist"), version.list());
        for (const auto& [name, bytes] : version.files) EXPECT_EQ(searchPath().read(name), bytes);
    }
};

TEST_F(UpdateTest, NewFilesTakeThePlaceOfPackagedOnesAndRetiredOnesGo) {
    publish(first);
    runUpdate();
    expectInstalled(first);

    publish(second);
    launch();
    game->until("the first file", [&] { return game->text("percent_label") != "1.0%"; });
    // One file of three, with the login scene taking over at 50%: 50 / 3 = 16.7.
    EXPECT_EQ(game->text("percent_label"), "16.7%");
    game->until("LoginScene", 1s);
    expectInstalled(second);
    EXPECT_FALSE(fs::exists(upd / "b.txt"));

    // Offering the lower 101 again must not take 102 back.
    publish(first);
    runUpdate();
    expectInstalled(second);
}

TEST_F(UpdateTest, WhateverTheServerGetsWrongTheInstalledVersionStaysWhole) {
    const fs::path served = content / "public";
    // The first two spoil a single file and the next three the list itself.
    const std::vector<std::function<void()>> faults{
        [&] { writeFile(served / "c.txt", "c"); },
        [&] { fs::remove(served / "c.txt"); },
        [&] { fs::remove(served / "flist"); },
        [&] { writeFile(served / "flist", "<html>"); },
        [&] { writeFile(served / "flist", second.list().substr(0, 60)); },
        [&] {
            // A retired name that climbs out of the update folder has the whole version refused,
            // though its files are good.
            publish({102, second.files, {"../store.db"}});
        },
    };
    publish(first);
    runUpdate();
    for (const auto& fault : faults) {
        // Publishing again repairs what the previous fault did to the served files, so each pass
        // has one fault only.
        publish(second);
        fault();
        runUpdate();
        expectInstalled(first);
    }
}

TEST_F(UpdateTest, AnUpdateCutOffAfterAnyFrameIsFinishedAtTheNextStart) {
    for (int frames = 1; frames <= 5; ++frames) {
        SCOPED_TRACE(frames);
        // The running game ends before its update folder is deleted under it.
        game.reset();
        fs::remove_all(upd);
        publish(first);
        runUpdate();

        publish(second);
        launch();
        game->wait(frames * drive::Driver::frameTime);
        // Through the fourth frame the player still has all of 101, from the fifth all of 102.
        expectInstalled(frames < 5 ? first : second);
        runUpdate();
        expectInstalled(second);
    }
}

TEST_F(UpdateTest, WithoutWifiThePlayerIsAsked) {
    publish(first);
    // Declining comes first: it installs nothing, so the next start has a reason to ask again.
    for (const bool agrees : {false, true}) {
        launch(Network::mobile);
        expectTip("New updates!", "Click OK to update your game!");
        game->tap(agrees ? "ok_btn" : "close_btn");
        game->until("LoginScene", 1s);
        EXPECT_EQ(fs::exists(upd / "a.txt"), agrees);
    }
}

TEST_F(UpdateTest, ContentForALaterBuildLeadsToTheStore) {
    publish({.ver = 101, .files = first.files, .build = 2});
    for (const bool agrees : {false, true}) {
        launch();
        expectTip("New Version!", "Update to latest version to continue!");
        game->tap(agrees ? "ok_btn" : "close_btn");
        game->wait(5s);
        EXPECT_EQ(storePageOpened(), agrees);
        // Agreeing leaves the game in the update scene, declining lets it go on, and neither
        // installs the files.
        EXPECT_EQ(drive::find("UpdateScene") != nullptr, agrees);
        EXPECT_FALSE(fs::exists(upd / "a.txt"));
    }
}

struct CodePackageTest : UpdateTest {
    const SigningKey key;
    const std::string settings = R"({"ServerMail": "patch@example.org"})";
    const std::string archive =
        zipOf({{"config.json", settings}, {"modules.so", readFile(PATCHED_LOBBY).value()}});
    // Raised before each delivery, so the first package is version 101 and each later one counts
    // as newer.
    int ver = 100;

    CodePackageTest() { options.settings.set("codePackageKey", key.publicHex()); }

    void deliver(const std::string& package) { publish({++ver, {{"game.pkg", package}}}); }

    bool startsPatched() {
        runUpdate();
        game->untilGone("LoginScene", 5s);
        const bool patched = drive::find("patched for patch@example.org") != nullptr;
        // Settings and library take effect together or not at all, and a start ends either in the
        // patched lobby or in a bare scene, not in both.
        EXPECT_EQ(config().ServerMail == "patch@example.org", patched);
        EXPECT_NE(drive::find("BareMachine") || drive::find("BareLobby"), patched);
        return patched;
    }
};

TEST_F(CodePackageTest, ASignedPackageTakesEffectAtEveryStartUntilItIsAlteredOnDisk) {
    deliver(key.sign(archive));
    EXPECT_TRUE(startsPatched());
    EXPECT_TRUE(startsPatched());

    // The signature is valid, but made with another key pair than the one in the settings.
    writeFile(upd / "game.pkg", SigningKey().sign(archive));
    EXPECT_FALSE(startsPatched());
}

TEST_F(CodePackageTest, AnyOtherPackageIsRefusedAndTheGameStarts) {
    std::string tampered = key.sign(archive);
    tampered[10] ^= 1;  // a file's date, so that the archive itself stays sound
    // In order: a changed byte, no signature, an empty file, signed bytes that are no archive, and
    // an archive whose library cannot load. The last has good settings, which must not be applied
    // on their own.
    for (const std::string& package :
         {tampered, archive, std::string(), key.sign("no archive"),
          key.sign(zipOf({{"config.json", settings}, {"modules.so", "no library"}}))}) {
        deliver(package);
        EXPECT_FALSE(startsPatched());
        // The refused package is still installed as a file; only its use is denied.
        EXPECT_EQ(readFile(upd / "game.pkg"), package);
    }

    // With no key in the settings, even a properly signed package is refused.
    options.settings = Json::object();
    deliver(key.sign(archive));
    EXPECT_FALSE(startsPatched());
}

}  // namespace
}  // namespace glim::test
