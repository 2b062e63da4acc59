// The library of the code package that the update tests sign and deliver.
#include "CodePackage.h"
#include "app/layer/common/Modules.h"
#include "app/publicdata/Config.h"
#include "platform/scene/Scene.h"

namespace {

// It uses the running game's services, as a real module would.
struct PatchedLobby : glim::Scene {
    PatchedLobby() { addChild<glim::Layer>(0).setName("patched for " + glim::config().ServerMail); }
};

}  // namespace

void glimmerhall_add_modules(glim::Modules& modules) {
    modules.add<PatchedLobby>("LevelScene");
    modules.add<PatchedLobby>("MainScene");
}
