// One window's purchases, one at a time: from the tap, through the store, to the end of the coin piles.
#pragma once

#include "app/layer/shop/Cashier.h"

namespace glim {

// It must be a member of its window.
class Checkout {
public:
    // With a depth, a spinner covers the window until the store and the server have answered, and any
    // answer frees it for the next purchase. Without one, only a failure or the end of the piles does.
    Checkout(WindowHost& scene, Node& window, std::optional<int> spinnerDepth = {})
        : scene_(scene), window_(window), spinnerDepth_(spinnerDepth) {}

    // The scene gets the coins even if the window closes meanwhile.
    void buy(const std::string& productId);

private:
    void unmarkBuying() { inbuying_ = false; }
    void finish(bool bought, CoinPileLayer* piles);

    WindowHost& scene_;
    Node& window_;
    std::optional<int> spinnerDepth_;
    Handle<Node> spinner_;
    bool inbuying_ = false;
};

}  // namespace glim
