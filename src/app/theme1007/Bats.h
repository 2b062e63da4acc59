// The swarm that bursts from the middle of the screen before and after the wheel.
#pragma once

#include "platform/scene/Node.h"

namespace glim::theme1007 {

class Bats : public Node {
public:
    Bats(int fewest, int most);

    // Ends when the last bat has grown to its full size somewhere on the screen, where they all stay.
    Task flyBird();
    // Puts the bats behind a black backdrop.
    void blackOut();

    // Two ways to go, at whose end the swarm removes itself: from the middle out over the edges...
    Task disFlyBird();
    // ...or dwindling into the distance.
    Task playDisBird();

private:
    enum class Then { stay, leave };

    Task flyEach(Vec2 (*destination)(), double scale, Then then);

    Node& swarm_;
    Handle<Node> blackbg_;
};

}  // namespace glim::theme1007
