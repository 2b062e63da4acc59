/*
 * Makes nodes from their registered makers, and switches scenes by name.
 */
#include "app/layer/common/Modules.h"

#include "platform/scene/Stage.h"

namespace glim {

std::unique_ptr<Node> Modules::makeNode(std::string_view name) const {
    const auto maker = makers_.find(name);
    if (maker == makers_.end()) throw std::runtime_error(fmt::format("there is no module {}", name));
    return maker->second();
}

// An unknown name throws before the running scene is touched.
void enterScene(std::string_view name, Seconds fade) {
    stage().replaceScene(modules().make<Scene>(name), fade);
}

}  // namespace glim
