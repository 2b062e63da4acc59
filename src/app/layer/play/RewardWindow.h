// A window of the play scene that pops in, idles in a loop, and hands control back once as it closes.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class RewardWindow : public Window {
protected:
    // The timeline "loop" plays at `firstLoop` and then once every `period`.
    RewardWindow(std::string_view layoutName, Seconds firstLoop, Seconds period);

    // Runs `then`, which may be empty, and removes the window.
    void close(const std::function<void()>& then);

private:
    Task idle(Seconds firstLoop, Seconds period);
};

}  // namespace glim
