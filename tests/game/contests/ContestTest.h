// The fixture of the tournament and jackpot tests, which put words in the server's mouth.
#pragma once

#include "app/publicdata/NetManager.h"
#include "tests/game/shop/WindowTest.h"
#include "tools/drive/Enter.h"

namespace glim::test {

class ContestTest : public WindowTest {
protected:
    using Texts = std::vector<std::string>;

    // Also serves as the reply to a request that was muted.
    void push(std::string_view msgid, std::string_view param) {
        const Owner listener;
        bool heard = false;
        netManager().registerMsg("marker", listener, [&] { heard = true; });
        game->server().sendRaw(reply(msgid, param) + "#" + reply("marker", "{}") + "#");
        game->until("the push", [&] { return heard; });
        game->frame();
    }

    // The server's own messages of these ids are lost from now on.
    void mute(std::set<std::string> ids) {
        game->server().filterReplies([ids](const std::string& id, const std::string& frame) {
            return ids.contains(id) ? Texts{} : Texts{frame};
        });
    }

    // Taps, and lets whatever that opens come to rest.
    void press(std::string_view name) {
        game->tap(name);
        game->wait(1s);
    }

    void startInLobby() {
        start();
        drive::goToLobby(*game);
    }

    Coins amount(std::string_view name) const {
        std::string digits = game->text(name);
        std::erase(digits, ',');
        return std::stoll(digits);
    }
};

}  // namespace glim::test
