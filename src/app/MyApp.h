// The application object. It owns the services, which start in the order in which they stand here.
#pragma once

#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NetSpriteData.h"
#include "app/publicdata/SocketTcp_class.h"
#include "app/publicdata/util/UtilTool.h"
#include "platform/storage/StateFile.h"

namespace glim {

class MyApp {
public:
    MyApp();

    // Enters the login screen.
    void run();

private:
    UtilTool utilTool_;
    SocketTcp_class scnet_;
    NetManager netManager_{UtilTool::getDeviceId};
    GameData gameData_;
    MusicPlay musicPlay_;
    StateFile stateFile_;
    NetSpriteData netSpriteData_;
};

}  // namespace glim
