/*
 * Puts a `ScriptedPick` over tokens that stand in the parent and wraps the game's show in the
 * opening. Each pick runs through `open`, which the picker awaits before it takes another;
 * `turnOthers` then works on what the picker has left.
 */
#include "app/machine/kits/TokenBoard.h"

#include "platform/ui/Layout.h"

namespace glim {
namespace {

std::vector<Rect> areasOf(const std::vector<Node*>& tokens) {
    std::vector<Rect> areas;
    for (const Node* token : tokens) {
        // The area follows the token's drawn size: one of 100 by 80 at scale 0.5 gets an area of
        // 50 by 40 about its position.
        const Size size{token->size().width * token->scale().x, token->size().height * token->scale().y};
        areas.push_back({token->position() - size.center(), size});
    }
    return areas;
}

}  // namespace

TokenBoard::TokenBoard(std::vector<Node*> tokens, Animation opening, ScriptedPick::Release release)
    : tokens_(std::move(tokens)),
      opening_(std::move(opening)),
      pick_(addChild<ScriptedPick>(0, areasOf(tokens_), release)) {}

Task TokenBoard::play(int entries, Show show) {
    const ScriptedPick::Reveal reveal = [this, show](int token, int entry) {
        return open(token, entry, show);
    };
    co_await pick_.play(entries, reveal);
}

Task TokenBoard::open(int token, int entry, Show show) {
    if (onPicked) onPicked(token);
    if (opening_) {
        tokens_[token]->setVisible(false);
        Armature& opening = parent()->addChild<Armature>(1, opening_.name, place(token) + opening_.offset);
        co_await opening.play(opening_.movement);
        opening.removeFromParent();
    }
    co_await show(token, entry);
}

Task TokenBoard::turnOthers(int listed, Turn turn, Beyond beyond) {
    std::vector<Task> turns;
    int next = 0;
    for (const int token : pick_.rest()) {
        const bool listedAgain = listed > 0 && beyond == Beyond::again;
        // With 2 listed and 4 tokens left, `again` gives 0, 1, 0, 1 and `none` gives 0, 1 and two
        // without an entry. An empty list fails both tests, so the remainder by zero is not
        // reached.
        const std::optional<int> entry =
            next < listed || listedAgain ? std::optional(next % listed) : std::nullopt;
        ++next;
        turns.push_back(turn(token, entry));
    }
    for (Task& each : turns) co_await each;
}

}  // namespace glim
