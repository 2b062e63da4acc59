// A stage with an empty scene and a folder of resources, for tests of the platform alone.
#pragma once

#include <gmock/gmock.h>

#include "platform/core/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/storage/SearchPath.h"
#include "tests/support/TempDir.h"

namespace glim::test {

class StageTest : public testing::Test {
protected:
    StageTest() {
        faults() = {};
        resources.add(folder.path());
    }

    ~StageTest() override {
        EXPECT_EQ(faults().errors, 0);
        EXPECT_THAT(faults().missing, testing::IsEmpty());
    }

    void write(const std::string& name, std::string_view bytes) { writeFile(folder.path() / name, bytes); }

    // Pictures are told by their content, so the plainest format will do under any name.
    void picture(const std::string& name, int width, int height) {
        write(name, fmt::format("P5 {} {} 255\n{}", width, height, std::string(width * height, '\xff')));
    }

    void run(Seconds span) {
        for (int frame = 0; frame < std::lround(span / 1s * 60); ++frame) stage.update(1.0s / 60);
    }

    void touch(Input::Kind kind, Vec2 point) { stage.handle({kind, point}); }
    void tap(Vec2 point) {
        touch(Input::Kind::press, point);
        touch(Input::Kind::release, point);
    }

    Scene& scene() { return stage.scene(); }

    TempDir folder;
    Runtime runtime;
    SearchPath resources;
    Stage stage{{}};
    std::string trace;
};

}  // namespace glim::test
