// The buy button of the top bar.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class BuyCoinUI : public Node {
public:
    explicit BuyCoinUI(const std::function<void()>& callback);

    void setPadPosition(Vec2 position) { pad_.setPosition(position); }
    // A disabled button does not shimmer.
    void enableBuyButton(bool enabled);

private:
    Layout& pad_;
    Task shimmer_;
};

}  // namespace glim
