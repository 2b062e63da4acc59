#include "app/PackagedModules.h"

#include "app/layer/common/Modules.h"
#include "app/scenes/LoginScene.h"

namespace glim {

void addPackagedModules(Modules& modules) {
    modules.add<LoginScene>("LoginScene");
}

}  // namespace glim
