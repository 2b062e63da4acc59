// What a window may ask of the scene that it lies on: the lobby, or a play scene.
#pragma once

#include "platform/scene/Node.h"

namespace glim {

class Cashier;

class WindowHost {
public:
    // The scene itself: the parent of windows, and the owner of answers that must outlast them.
    virtual Node& overlay() = 0;
    // Becomes the balance at once.
    virtual void renewTotalCoin(Coins total) = 0;
    virtual Cashier& cashier() = 0;
    virtual void onShopClosed() {}
    virtual void onFacebookBound() {}

protected:
    ~WindowHost() = default;
};

}  // namespace glim
