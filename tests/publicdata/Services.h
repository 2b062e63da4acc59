// The services that the connection and the native calls stand on, in a fresh writable directory.
#pragma once

#include <gmock/gmock.h>

#include "app/publicdata/Config.h"
#include "app/publicdata/GameData.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/native/PracticeNative.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Store.h"
#include "tests/loopback/TcpPeer.h"
#include "tests/loopback/WebStub.h"
#include "tests/support/TempDir.h"

namespace glim::test {

inline Json json(std::string_view text) {
    return Json::parse(text).value();
}

struct WithServices : testing::Test {
    WithServices() {
        faults() = {};
        settings.dataDir = folder.path();
        data.loadData();
    }
    ~WithServices() override { EXPECT_EQ(faults().errors, 0); }

    // Long enough for the native side to answer, and then the web server.
    static void finishErrands() {
        runFor(PracticeNative::answerDelay);
        finishRequests();
    }

    log::Capture logged;
    TempDir folder;
    Runtime runtime;
    Config settings;
    Store values{folder.path() / "store.db"};
    GameData data;
    HttpClient client;
    PracticeNative native{folder.path()};
    Owner owner;
};

}  // namespace glim::test
