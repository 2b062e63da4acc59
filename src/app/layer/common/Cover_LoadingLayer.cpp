#include "app/layer/common/Cover_LoadingLayer.h"

#include "platform/scene/Shapes.h"

namespace glim {

Cover_LoadingLayer::Cover_LoadingLayer()
    : layout_(addChild<Layout>(0, "cover")), loadingbar_(layout_.get<ProgressBar>("loadingbar")) {
    every(2s, [this] { layout_.play("Default Timeline"); });
    spinLogo();
}

void Cover_LoadingLayer::setLoadingPercent(double percent) {
    loadingbar_.setPercent(percent);
    layout_.label("percent_label").setText(fmt::format("{:.1f}%", percent));
}

// The logo's reels show only through its boxes: two upright in the middle, and one tilted to each side.
void Cover_LoadingLayer::spinLogo() {
    Node& host = layout_.node("anim_layer");
    const std::array<Node*, 3> windows{
        &host.addChild<RectClip>(0, Rect{{150, 50}, {160, 84}}),
        &host.addChild<PolygonClip>(0, std::vector<Vec2>{{63, 78}, {90, 161}, {156, 140}, {135, 60}}),
        &host.addChild<PolygonClip>(0, std::vector<Vec2>{{336, 61}, {312, 141}, {384, 160}, {406, 82}}),
    };
    for (Node* window : windows)
        window->addChild<Armature>(0, "game_logo_anim", host.size().center() - Vec2{0, 26})
            .play("logo_mask_anim");
}

}  // namespace glim
