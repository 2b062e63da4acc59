// One window's purchases, one at a time: from the tap, through the store, to the end of the coin piles.
#pragma once

#include "app/layer/shop/Cashier.h"
#include "platform/core/Event.h"

namespace glim {

// It must be a member of its window.
class Checkout {
public:
    // With a depth, a spinner covers the window until the store and the server have answered.
    Checkout(WindowHost& scene, Node& window, std::optional<int> spinnerDepth = {})
        : scene_(scene), window_(window), spinnerDepth_(spinnerDepth) {}

    // The scene gets the coins even if the window closes meanwhile.
    void buy(const std::string& productId);
    // Follows a failure, and the piles of a success.
    void unmarkBuying() { inbuying_ = false; }

    Event<> answered;

private:
    void finish(bool bought, CoinPileLayer* piles);

    WindowHost& scene_;
    Node& window_;
    std::optional<int> spinnerDepth_;
    Handle<Node> spinner_;
    bool inbuying_ = false;
};

}  // namespace glim
