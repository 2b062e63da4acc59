// A board of hidden tokens whose contents the server has already dealt in the order of the picks. A pick
// hides its token, plays the opening at its place and then lets the game show the entry; a board without an
// opening leaves the token, and whatever plays over it, to the show. No other token can be picked until that
// show is over. At the end the tokens left turn over together on a second list.
#pragma once

#include "app/machine/Theme.h"
#include "app/machine/kits/ScriptedPick.h"

namespace glim {

class TokenBoard : public Node {
public:
    // The tokens stand in the board's parent, each anchored at its centre; the board lays its touch areas
    // over them. A touch that begins on a token picks it as `release` says.
    explicit TokenBoard(std::vector<Node*> tokens, Animation opening = {},
                        ScriptedPick::Release release = ScriptedPick::Release::inside);

    // Shows an entry where a token was. Token and entry count from 0.
    using Show = std::function<Task(int token, int entry)>;
    // Ends when the entries or the tokens have run out.
    Task play(int entries, Show show);
    // What the tokens beyond a short list take: the list again from its start, or no entry.
    enum class Beyond { again, none };
    // Each token left, with its entry of a list of `listed` (none with an empty list), all at once. Ends when
    // the last turn has.
    using Turn = std::function<Task(int token, std::optional<int> entry)>;
    Task turnOthers(int listed, Turn turn, Beyond beyond = Beyond::again);

    // Told of each pick as its token is touched, before the opening plays.
    std::function<void(int token)> onPicked;

    // As what the game made it.
    template <class Token = Node>
    Token& token(int token) const {
        return static_cast<Token&>(*tokens_[token]);
    }
    Vec2 place(int token) const { return tokens_[token]->position(); }
    const std::vector<int>& rest() const { return pick_.rest(); }

private:
    Task open(int token, int entry, Show show);

    std::vector<Node*> tokens_;
    const Animation opening_;
    ScriptedPick& pick_;
};

}  // namespace glim
