// The notice that a tournament is over or, with another message, that one for points has begun.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "platform/core/Json.h"

namespace glim {

class RankOverLayer : public Window {
public:
    static constexpr int noticeDepth = 999;

    // It tells of the end of the tournament on the theme being played.
    explicit RankOverLayer(const std::function<void()>& showHistory);

    void showPointsMsg();
    void setThemeImage(int themeId);
};

// Opens the notice on the scene, if this "status_" push is about a tournament for points.
void announcePointsTournament(Node& scene, const Json& status, const std::function<void()>& showHistory);

}  // namespace glim
