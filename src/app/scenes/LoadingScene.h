// The short scene between the lobby and a play scene. Its bar is for show; its job is to free the last
// scene's art.
#pragma once

#include "platform/scene/Scene.h"

namespace glim {

enum class TARGETSCENE_GO { GAMESCENE = 1, LEVELSCENE, GAMBLERSCENE };

class LoadingScene : public Scene {
public:
    // The opener has written "gotoLevelFromWhere": 1 shows the cover, anything else the theme's picture.
    explicit LoadingScene(TARGETSCENE_GO targetscene);

private:
    template <class Screen>
    Task load(Screen& loadlayer, TARGETSCENE_GO targetscene);
};

}  // namespace glim
