// The fixture for the way into the game: its own content server tree and theme covers, and bare scenes to
// arrive at.
#pragma once

#include "app/layer/common/DownloadLayer.h"
#include "app/layer/common/Modules.h"
#include "tests/support/GameTest.h"
#include "tests/support/Published.h"

namespace glim::test {

// Notes each theme it is asked to enter, in order and with repeats, instead of opening it.
struct BareLobby : Scene, DownloadHost {
    void checkToPlay(int themeId) override { entered.push_back(themeId); }
    std::vector<int> entered;
};

struct BareMachine : Scene {};

class StartTest : public GameTest {
protected:
    StartTest() {
        // The link has to be made while resourceRoot still names the real folder; after the next
        // assignment it would point at itself.
        std::filesystem::create_directory_symlink(options.resourceRoot / "res", root.path() / "res");
        options.resourceRoot = root.path();
        // An empty version is published from the outset, so a test that publishes nothing still
        // has a list to serve.
        publish({});
        const std::string anyPicture = readFile(root.path() / "res/cover/cover_bg.jpg").value();
        for (const char* name : {"jpcover_1003.jpg", "jpcover_1007.jpg"})
            writeFile(options.dataDir / "res" / name, anyPicture);
    }

    void publish(const Published& version) const { version.writeTo(content / "public/flist"); }

    void launch(Network network = Network::wifi) {
        // The network answer and the two bare scenes are set on the game just started, so they
        // have to be set again at each launch.
        start();
        http().network = [network] { return network; };
        modules().add<BareLobby>("LevelScene");
        modules().add<BareMachine>("MainScene");
    }

    // As a returning player.
    BareLobby& reachLobby() {
        // The first login makes a new player and ends at the machine; a second pass through the
        // login scene brings the same player to the lobby.
        launch();
        game->until("BareMachine");
        enterScene("LoginScene");
        return dynamic_cast<BareLobby&>(game->until("BareLobby"));
    }

    void expectTip(const std::string& caption, const std::string& content) {
        game->until("Common_Tip", 10s);
        EXPECT_EQ(game->text("caption_label"), caption);
        EXPECT_EQ(game->text("content_label"), content);
    }

    bool storePageOpened() const {
        // Searches all calls recorded so far, so one opening keeps this true for later checks in
        // the same game.
        return std::ranges::any_of(game->native().calls(),
                                   [](const auto& call) { return call.method == "launchMarket"; });
    }

    static std::ptrdiff_t countShown(std::string_view className) {
        return std::ranges::count(drive::shownNodes(), className,
                                  [](const Node* node) { return drive::className(*node); });
    }

    TempDir root;
    // Declared after root, which its initializer uses.
    std::filesystem::path content = root.path() / "content";
};

}  // namespace glim::test
