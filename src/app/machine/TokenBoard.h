// A board of hidden tokens whose contents the server has already dealt in the order of the picks. A pick
// hides its token, plays the opening at its place and then lets the game show the entry; no other token can
// be picked until that show is over. At the end the tokens left turn over together on a second list, which is
// taken again from its start when it runs short.
#pragma once

#include "app/machine/ScriptedPick.h"
#include "app/machine/Theme.h"

namespace glim {

class TokenBoard : public Node {
public:
    // The tokens stand in the board's parent, each anchored at its centre; the board lays its touch areas
    // over them.
    TokenBoard(std::vector<Node*> tokens, Animation opening);

    // Shows an entry where a token was. Token and entry count from 0.
    using Show = std::function<Task(int token, int entry)>;
    // Ends when the entries or the tokens have run out.
    Task play(int entries, Show show);
    // Each token left, with its entry of a list of `listed` (none with an empty list), all at once. Ends when
    // the last turn has.
    using Turn = std::function<Task(int token, std::optional<int> entry)>;
    Task turnOthers(int listed, Turn turn);

    // Told of each pick as its token is touched, before the opening plays.
    std::function<void(int token)> onPicked;

    Node& token(int token) const { return *tokens_[token]; }
    Vec2 place(int token) const { return tokens_[token]->position(); }
    const std::vector<int>& rest() const { return pick_.rest(); }

private:
    Task open(int token, int entry, Show show);

    std::vector<Node*> tokens_;
    const Animation opening_;
    ScriptedPick& pick_;
};

}  // namespace glim
