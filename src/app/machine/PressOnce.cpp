#include "app/machine/PressOnce.h"

#include "app/publicdata/MusicPlay.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"

namespace glim {

// Some compilers destroy a braced temporary in a coroutine's co_await twice: callers pass a named value.
Task pressOnce(Node& parent, PressOnce button) {
    auto& layout = parent.addChild<Layout>(button.depth, button.layout);
    layout.setPosition(button.place);
    layout.onTap(button.control, [&layout] { layout.removeFromParent(); });
    co_await gone(layout);
    if (button.clicks) musicPlay().playBtnEft();
    parent.addChild<Sprite>(button.stillDepth.value_or(button.depth), button.still, button.place)
        .setName(button.still);
}

}  // namespace glim
