// The fixture of tests that play one theme against the practice server.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>

#include "app/layer/common/Modules.h"
#include "app/machine/BigWinLayer.h"
#include "app/machine/FeaturePopup.h"
#include "app/scenes/play/MainScene.h"
#include "platform/scene/Shapes.h"
#include "platform/storage/Store.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Player.h"

namespace glim::test {

// A theme's scenario as a test's name may hold it, with "_" for "-".
inline std::string caseName(int theme, std::string_view scenario) {
    std::string name = fmt::format("{}_{}", theme, scenario);
    std::ranges::replace(name, '-', '_');
    return name;
}

class PlayTest : public GameTest {
protected:
    // A new player, idle in that theme without the lobby or a download, whose unforced spins all lose.
    void startIn(int themeId) {
        struct Doorstep : Scene {};
        start();
        modules().add<Doorstep>("MainScene");
        game->until("Doorstep");

        modules().add<MainScene>("MainScene");
        searchPath().add(options.resourceRoot / fmt::format("content/theme{}", themeId));
        store().set(CurLevelKey, themeId);
        enterScene("MainScene");
        game->until("the enter reply", [] { return scene().idle(); });
        game->force("quiet");
    }

    static PlayScene& scene() { return dynamic_cast<PlayScene&>(stage().scene()); }
    void spin() { game->tap("btn_spin"); }
    void settle() { drive::settle(*game); }

    SlotReelWidget& reels() { return dynamic_cast<SlotReelWidget&>(game->node("SlotReelWidget")); }
    void untilReelsRest() {
        game->until("the reels' rest", [this] { return !reels().spinning(); });
    }
    // Until the lines are drawn, and what follows in the same moment has begun.
    void spinToResult() {
        spin();
        untilReelsRest();
        game->wait(0.6s);
    }

    // The skeletal animations of that name that are on show, oldest first.
    static std::vector<const Armature*> playing(std::string_view name) {
        std::vector<const Armature*> found;
        for (const Node* node : drive::shownNodes()) {
            const auto* armature = dynamic_cast<const Armature*>(node);
            if (armature && armature->file() == name) found.push_back(armature);
        }
        return found;
    }
    // The pictures on show whose names begin so, in drawing order.
    static std::vector<const Sprite*> picturesShown(std::string_view imagePrefix) {
        std::vector<const Sprite*> found;
        for (const Node* node : drive::shownNodes()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (sprite && sprite->image().name.starts_with(imagePrefix)) found.push_back(sprite);
        }
        return found;
    }
    static int spritesShown(std::string_view imagePrefix) {
        return static_cast<int>(picturesShown(imagePrefix).size());
    }
    // The big win's show on screen, whatever the theme calls its own, or null.
    static const BigWinLayer* bigWinShown() {
        for (const Node* node : drive::shownNodes())
            if (const auto* show = dynamic_cast<const BigWinLayer*>(node)) return show;
        return nullptr;
    }

    // The nodes on show of the feature pop-up that is up, which must be there.
    static std::vector<const Node*> popupShown() {
        const auto* popup = drive::find<FeaturePopup>();
        EXPECT_TRUE(popup) << "no pop-up";
        const auto within = [popup](const Node* node) {
            for (; node; node = node->parent())
                if (node == popup) return true;
            return false;
        };
        std::vector<const Node*> found;
        if (popup) std::ranges::copy_if(drive::shownNodes(), std::back_inserter(found), within);
        return found;
    }
    // That pop-up stands over one "blackbg.png" at that opacity, which covers the whole screen, and over no
    // dim of its layout's own.
    static void expectPopupBackdrop(double opacity) {
        std::vector<const Sprite*> backdrops;
        for (const Node* node : popupShown()) {
            EXPECT_FALSE(dynamic_cast<const ColorBox*>(node)) << "a dim of the layout's own";
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (sprite && sprite->image().name == "blackbg.png") backdrops.push_back(sprite);
        }
        ASSERT_EQ(backdrops.size(), 1u);
        EXPECT_EQ(backdrops[0]->opacity(), opacity);
        EXPECT_EQ(backdrops[0]->screenBox().intersection(Rect{{0, 0}, screenSize()}).size, screenSize())
            << "the whole screen";
    }

    // How long the big win that the next spin shows lasts from its title's appearance or, when it is touched
    // that long after, from the touch: until its score has landed and play goes on, whether or not the window
    // is still fading.
    Seconds bigWinLasts(std::string_view title, std::optional<Seconds> touchedAfter = {}) {
        spin();
        game->until(
            "the title", [&] { return !playing(title).empty(); }, 30s);
        if (touchedAfter) {
            game->wait(*touchedAfter);
            game->tap(screenCenter());
        }
        const Seconds from = scheduler().now();
        game->until(
            "the show's end", [] { return !drive::find("bigwinNum"); }, 10s);
        return scheduler().now() - from;
    }

    void startAutoSpins(int count) {
        const Vec2 button = game->node("btn_spin").screenBox().center();
        game->press(button);
        game->wait(1.6s);
        game->release(button);
        game->tap(fmt::format("auto_{}", count));
    }

    // The win box's amount, and the coin counter's.
    Coins shownWin() const {
        std::string digits = game->text("win_label");
        std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
        return std::stoll(digits);
    }
    static Coins shownCoins() { return scene().counters().shownCoins(); }
    static const Sprite* sprite(std::string_view name) {
        return dynamic_cast<const Sprite*>(drive::find(name));
    }
    // Both are on show, and the first is drawn before the second, so beneath it where they meet.
    static bool drawnUnder(const Node& below, const Node& above) {
        const std::vector<Node*> shown = drive::shownNodes();
        const auto first = std::ranges::find(shown, &below), second = std::ranges::find(shown, &above);
        return first != shown.end() && second != shown.end() && first < second;
    }
    // Drawn grey, by itself or by what holds it.
    static bool greyed(const Node& node) {
        for (const Node* n = &node; n; n = n->parent())
            if (n->isGrey()) return true;
        return false;
    }
    // The win lines on show.
    static int linesDrawn() {
        int lines = 0;
        for (const Node* node : drive::shownNodes()) lines += dynamic_cast<const Polyline*>(node) != nullptr;
        return lines;
    }
    // Until a pick of three takes a pick.
    void untilPickable() {
        game->until("pick_1", 30s);
        game->until("the items' rest",
                    [] { return dynamic_cast<Button&>(*drive::find("pick_1")).enabled(); });
    }

    // Play is unlocked, and the player sees the coins that the server holds.
    void expectAtRest() {
        EXPECT_TRUE(scene().idle());
        EXPECT_EQ(scene().counters().shownCoins(), game->server().coins());
        game->wait(0.5s);  // the free-spin panel may still be sliding off the buttons
        for (const char* name : {"btn_spin", "btn_add", "btn_lobby"}) {
            const Node* button = drive::find(name);
            EXPECT_TRUE(button && drive::reachable(*button)) << name;
        }
    }

    // The connection is lost, and the player taps the offline dialog's refresh half a second later.
    void dropAndRefresh() {
        game->server().dropConnections();
        game->until("Network_Offline");
        game->wait(0.5s);
        game->tap("refresh");
    }
    // ... and the login's answer takes the cover away.
    void reconnect() {
        dropAndRefresh();
        game->untilGone("Cover_LoadingLayer");
    }

    // The connection is lost and the player logs in again, the login's answer coming once `due`.
    void reconnectWhen(const std::function<bool()>& due) {
        auto login = std::make_shared<std::string>();
        game->server().filterReplies([login](const std::string& id, const std::string& frame) {
            if (id != "login") return std::vector{frame};
            *login = frame;
            return std::vector<std::string>();
        });
        game->server().dropConnections();
        game->until("Network_Offline");
        game->tap("refresh");
        game->until("the login", [&] { return !login->empty(); });
        game->until("the moment", due, 20s);
        game->server().filterReplies({});
        game->server().sendRaw(*login + "#");
        game->untilGone("Cover_LoadingLayer");
    }

    // The requests of one message id that the server has had, oldest first.
    std::vector<Json> requests(std::string_view msgid) const {
        std::vector<Json> found;
        for (const std::string& text : game->server().requests()) {
            const Json request = Json::parse(text).value_or(Json());
            if (request["msgid"] == msgid) found.push_back(request);
        }
        return found;
    }

    // The requests of each id are answered by its frames, in turn; an id with none is never answered.
    void answerAll(std::map<std::string, std::vector<std::string>> frames) {
        game->server().filterReplies([frames, next = std::map<std::string, std::size_t>()](
                                         const std::string& id, const std::string& frame) mutable {
            const auto found = frames.find(id);
            if (found == frames.end()) return std::vector{frame};
            std::size_t& k = next[id];
            if (k == found->second.size()) return std::vector<std::string>();
            return std::vector{found->second[k++]};
        });
    }

    // Waits for the button, at most `most`, and taps it once it has come to rest.
    void tapWhenUp(std::string_view button, Seconds most = 60s) {
        game->until(button, most);
        game->wait(0.5s);
        game->tap(button);
    }

    // The practice server deals a spin that wins the bonus game, whose reply holds this result; the game is
    // opened by its start pop-up's button.
    void enterBonus(std::string_view result, std::string_view playButton, Coins coin = 250'000) {
        answer("bonusGame", {fmt::format(R"({{"msgid":"bonusGame","statusCode":0,"act":3,"param":{{"coin":{},
            "bigWin":0,"result":{}}}}})",
                                         coin, result)});
        game->force("bonus");
        spin();
        game->until(playButton);
        game->tap(playButton);
    }

    // The dealer's next paid spin that wins a feature reaches the machine changed so.
    void changeTheTrigger(std::function<void(Json& param)> change) {
        game->server().filterReplies(
            [change, done = false](const std::string& id, const std::string& frame) mutable {
                Json reply = Json::parse(frame).value_or(Json());
                Json param = reply["param"];
                const bool wins = param.has("bonusGameWay") || param["scatterNum"].integer(0) > 0;
                if (id != "spin" || done || reply["act"].integer(0) != 2 || !wins) return std::vector{frame};
                done = true;
                change(param);
                reply.set("param", param);
                return std::vector{reply.dump()};
            });
    }
    // That spin also wins 800 on a line of `length` along the second row, and names that big win if given.
    void layLineOnTheTrigger(int length, std::optional<int> bigWin = {}) {
        changeTheTrigger([length, bigWin](Json& param) {
            if (bigWin) param.set("bigWin", *bigWin);
            param.set("spinResult", winAlongTheSecondRow(param["board"], length));
        });
    }
    // A result that wins 800 on a line of `length` along the second row of that board.
    static Json winAlongTheSecondRow(const Json& board, int length) {
        std::vector<std::string> way;
        for (int col = 1; col <= static_cast<int>(board.size()); ++col)
            way.push_back(fmt::format("{}_2", col));
        const Json line =
            Json::object({{"winLineWay", fmt::format("{}", fmt::join(way, ","))}, {"winLineNum", length}});
        return Json::object({{"winTotal", 800}, {"spinWins", Json::array({line})}});
    }

    // From now on the requests of that id are answered by these frames, in turn.
    void answer(std::string msgid, std::vector<std::string> frames) {
        game->server().filterReplies(
            [=, next = std::size_t{0}](const std::string& id, const std::string& frame) mutable {
                if (id != msgid || next == frames.size()) return std::vector{frame};
                return std::vector{frames[next++]};
            });
    }
};

}  // namespace glim::test
