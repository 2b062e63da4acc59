// Starts the game on a platform that is ready: shows the update scene, and keeps the application that
// follows.
#pragma once

#include <memory>

#include "app/layer/common/Modules.h"
#include "platform/storage/Store.h"

namespace glim {

class MyApp;

class Entry {
public:
    Entry();
    ~Entry();

private:
    Store store_;
    Modules modules_;
    std::unique_ptr<MyApp> app_;
};

}  // namespace glim
