// The dialog for a lost connection. Refresh runs the callback; close only closes.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class Network_Offline : public Window {
public:
    explicit Network_Offline(std::function<void()> refreshcall);
};

}  // namespace glim
