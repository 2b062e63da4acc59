/*
 * Prepares the search path and the modules, then shows the update scene, whose callback creates
 * and runs the application.
 */
#include "Entry.h"

#include "UpdateScene.h"
#include "app/MyApp.h"
#include "app/PackagedModules.h"
#include "app/publicdata/Config.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"

namespace glim {

Entry::Entry() : store_(config().dataDir / "store.db") {
    searchPath().add(Installation::shared().folder());
    for (const char* folder : {"", "layout", "main", "cover", "config", "fonts"})
        searchPath().add(config().resourceDir / folder);
    addPackagedModules(modules_);

    stage().replaceScene(std::make_unique<UpdateScene>([this] {
        app_ = std::make_unique<MyApp>();
        app_->run();
    }));
}

// Defined here, where MyApp is a complete type, as its unique_ptr needs.
Entry::~Entry() = default;

}  // namespace glim
