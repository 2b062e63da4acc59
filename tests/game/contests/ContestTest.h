// The fixture of the tournament and jackpot tests, which put words in the server's mouth.
#pragma once

#include "tests/support/PlayTest.h"

namespace glim::test {

class ContestTest : public PlayTest {
protected:
    using Texts = std::vector<std::string>;

    // Also serves as the reply to a request that was muted.
    void push(std::string_view msgid, std::string_view param) {
        game->server().sendRaw(fmt::format(R"({{"msgid":"{}","statusCode":0,"param":{}}}#)", msgid, param));
        game->wait(0.05s);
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
        game->wait(0.6s);
    }
    void press(const Node& node) { game->tap(node.screenBox().center()); }

    // Every shown node of that name, in the order of its list.
    template <class T = Node>
    static std::vector<T*> all(std::string_view name) {
        std::vector<T*> found;
        for (Node* node : drive::shownNodes()) {
            if (node->name() == name) found.push_back(&dynamic_cast<T&>(*node));
        }
        return found;
    }

    static Texts texts(std::string_view name) {
        Texts found;
        for (const Label* label : all<Label>(name)) found.push_back(label->text());
        return found;
    }

    Coins amount(std::string_view name) const {
        std::string digits = game->text(name);
        std::erase(digits, ',');
        return std::stoll(digits);
    }
};

}  // namespace glim::test
