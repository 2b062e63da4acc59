// The fixture of tests that play the whole game. Any handled error or missing resource fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/TempDir.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

namespace glim::test {

// How many times as long as usual the endurance tests run: the environment's GLIMMERHALL_ENDURANCE, or 1.
inline int endurance() {
    const char* factor = std::getenv("GLIMMERHALL_ENDURANCE");
    return factor ? std::max(1, std::atoi(factor)) : 1;
}

class GameTest : public testing::Test {
protected:
    GameTest() { faults() = {}; }

    ~GameTest() override {
        game.reset();
        EXPECT_EQ(faults().errors, 0);
        EXPECT_THAT(faults().missing, testing::IsEmpty());
    }

    // Starts the game, or quits it and starts it again on the same data.
    void start() {
        game.reset();
        game.emplace(options);
    }

    // What the driver's `tree` tells of the shown nodes of that name, control name or class, in drawing
    // order.
    std::vector<Json> seen(std::string_view name) {
        std::vector<Json> found;
        for (const Json& node : drive::execute(*game, "tree")["nodes"].items()) {
            if (node["name"].text() == name || node["class"].text() == name ||
                node["control"].text("") == name)
                found.push_back(node);
        }
        return found;
    }

    TempDir folder;
    Options options{.dataDir = folder.path(), .seed = 1, .unlockAll = true};
    std::optional<drive::Driver> game;
};

}  // namespace glim::test
