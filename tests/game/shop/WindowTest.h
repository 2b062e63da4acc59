// The fixture for the shop and its neighbours.
#pragma once

#include "app/publicdata/Config.h"
#include "platform/audio/Audio.h"
#include "tests/support/PlayTest.h"

namespace glim::test {

using testing::ElementsAre;
using testing::IsEmpty;

// What the shop tests share for reading the screen by node name, tapping rows and looking up
// native calls. The readers and tapRow() all go through all(), so they see shown nodes only and
// agree on the order of the rows.
class WindowTest : public PlayTest {
protected:
    using Outcome = PracticeNative::Outcome;

    // The shown nodes of that name; in a list, from the top row down.
    template <class T = Node>
    static std::vector<T*> all(std::string_view name) {
        std::vector<T*> found;
        for (Node* node : drive::shownNodes()) {
            // A node that has the name but is not a T makes this cast throw, so mixed kinds have
            // to be asked for as Node.
            if (node->name() == name) found.push_back(&dynamic_cast<T&>(*node));
        }
        return found;
    }

    template <class T, class Read>
    static auto each(std::string_view name, Read read) {
        // The element type is whatever read returns, worked out without creating a T.
        std::vector<decltype(read(std::declval<T&>()))> values;
        for (T* node : all<T>(name)) values.push_back(read(*node));
        return values;
    }
    static std::vector<std::string> texts(std::string_view name) {
        return each<Label>(name, [](Label& label) { return label.text(); });
    }
    static std::vector<std::string> pictures(std::string_view name) {
        return each<Sprite>(name, [](Sprite& sprite) { return std::string(sprite.image().name); });
    }
    static std::vector<bool> enabled(std::string_view name) {
        return each<Button>(name, [](Button& button) { return button.enabled(); });
    }

    // Rows count from 0.
    void tapRow(std::string_view button, int row) { game->tap(all(button).at(row)->screenBox().center()); }

    // The arguments of every native call of that method.
    std::vector<Json> nativeCalls(std::string_view method) const {
        std::vector<Json> found;
        for (const auto& call : game->native().calls()) {
            if (call.method == method) found.push_back(call.arguments);
        }
        return found;
    }

    static std::string reply(std::string_view msgid, std::string_view param) {
        // Doubled braces are fmt's way of writing literal ones. param goes in unquoted, so it has
        // to be JSON already: "shopinfo" with {} ends in "param":{}}.
        return fmt::format(R"({{"msgid":"{}","statusCode":0,"act":0,"param":{}}})", msgid, param);
    }
};

}  // namespace glim::test
