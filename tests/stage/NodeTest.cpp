/*
 * Sets up small scenes on the stage held by the base fixture, moves fingers and time along with
 * tap, touch and run, and then checks what is left. Listeners, tweens and tasks append a word to
 * the shared string trace when they fire, so its value shows what ran and in which order. Drawing
 * is judged by saving the display as a PNG and reading its pixels back. Files are written before
 * the node that names them is made.
 */
#include "platform/scene/Shapes.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "tests/stage/StageTest.h"

namespace glim::test {
namespace {

using enum Input::Kind;

// The tests count on these numbers: "in" lasts 1 second, "idle" goes round every 0.5 seconds, and
// the button's "100%-20" comes to 200 - 20 = 180 across the panel.
constexpr const char* windowFile = R"({
    "root": {"children": [{"name": "panel", "size": [200, 100], "children": [
        {"type": "button", "name": "ok", "control": "ok_btn", "size": [40, 20], "at": ["100%-20", 10]}]}]},
    "timelines": {
        "in": {"duration": 1, "next": "idle", "tracks": [{"node": "panel", "property": "x", "keys": [[0, -100], [1, 0]]}]},
        "idle": {"duration": 0.5, "loop": true}}})";

struct Nodes : StageTest {
    // googletest builds a new fixture for each test, so the "window" layout is on disk before a
    // test body runs.
    Nodes() { write("window.layout.json", windowFile); }

    // The button covers 0 to 100 both ways in its parent, so a tap at 50, 50 hits it and one at
    // 150 misses. The name is captured by value because the listener runs after this call has
    // returned.
    Button& button(Node& parent, int depth, std::string name) {
        Button& made = parent.addChild<Button>(depth, "", Vec2{50, 50});
        made.setSize({100, 100});
        made.tapped.listen(made, [this, name] { trace += name; });
        return made;
    }
};

// The second wait must never end: removing the victim takes node out of the scene as well, and a
// task that resumed after that would reach the failure.
Task removeLater(Node& node, Node& victim) {
    co_await wait(0.1s);
    victim.removeFromParent();
    node.setName("still safe to touch");
    co_await wait(0.1s);
    ADD_FAILURE() << "a task outlived its node";
}

TEST_F(Nodes, ANodeMayRemoveItselfOrItsParentInsideAnyOfItsCallbacks) {
    const std::function<void(Layout&, Node&)> ways[] = {
        [](Layout& node, Node& victim) { node.onTap("ok_btn", [&] { victim.removeFromParent(); }); },
        [](Layout& node, Node& victim) { node.every(0.1s, [&] { victim.removeFromParent(); }); },
        [](Layout& node, Node& victim) {
            // The call comes before the fade, so the tween loses its node while it still has steps
            // and rounds to go.
            node.tween().call([&] { victim.removeFromParent(); }).fadeOut(1s).forever();
        },
        [](Layout& node, Node& victim) { removeLater(node, victim); },
        [](Layout& node, Node& victim) {
            node.completed.listen(node, [&](const std::string&) { victim.removeFromParent(); });
            node.play("in");
        },
    };
    for (const auto& way : ways) {
        // Removing the parent must take the window with it, just as removing the window itself
        // does.
        for (const bool itself : {true, false}) {
            Node& parent = scene().addChild<Layer>(0);
            const Handle window = parent.addChild<Layout>(0, "window");
            way(*window, itself ? *window : parent);
            // Only the first way needs this tap. The others fire by time in the run below, the
            // latest when "in" completes after 1 second.
            tap(window->node("ok").screenBox().center());
            run(2s);

            // The handle outlives its node: it then tests false, and reaching through it throws.
            EXPECT_FALSE(window);
            EXPECT_THROW(window->name(), std::logic_error);
            EXPECT_EQ(scheduler().jobCount(), 0u);
        }
    }
}

TEST_F(Nodes, TouchesGoAgainstTheDrawingOrderUntilOneIsSwallowed) {
    Button& top = button(scene(), 5, "top");
    button(scene(), 0, "low");
    Node& modal = scene().addChild<Layer>(1).setTouchMode(TouchMode::swallow);

    // The button at depth 5 takes this tap before the layer at depth 1. Once it is disabled, the
    // next tap goes on to the layer, which swallows it before it reaches depth 0.
    tap({50, 50});
    top.setEnabled(false);
    tap({50, 50});
    EXPECT_EQ(trace, "top");

    modal.setTouchMode(TouchMode::share);
    tap({50, 50});
    EXPECT_EQ(trace, "toplow");
}

TEST_F(Nodes, AButtonReportsAFingerThatLeavesIt) {
    std::vector<ControlEvent> events;
    button(scene(), 0, "tapped").control.listen(scene(), [&](ControlEvent event) {
        events.push_back(event);
    });
    touch(press, {50, 50});
    // One move out of the button yields two events, dragExit and dragOutside.
    touch(move, {150, 50});
    touch(release, {150, 50});

    using enum ControlEvent;
    EXPECT_THAT(events, testing::ElementsAre(touchDown, dragExit, dragOutside, touchUpOutside));
    EXPECT_EQ(trace, "");
}

TEST_F(Nodes, DraggingAListCancelsThePressOnItsRowAndItSpringsBackToItsEnd) {
    auto& list = scene().addChild<ScrollList>(0, Size{100, 200}, 100);
    for (const char* name : {"a", "b", "c"}) button(list.addItem<Node>().setSize({100, 100}), 0, name);

    // The finger goes down on "b", which lies at 0 to 100. Three rows of 100 in a window of 200
    // can scroll by 100, so a pull of 160 passes the end.
    touch(press, {50, 20});
    touch(move, {50, 180});
    touch(release, {50, 180});
    run(2s);
    EXPECT_NEAR(list.offset(), 100, 0.5);

    tap({50, 250});  // where "a" now lies, outside the list's window
    tap({50, 50});
    EXPECT_EQ(trace, "c");
}

// A new list builds at once only the rows that show and one more; the others that are kept ready beyond the
// window follow, one a frame, the nearest first.
TEST_F(Nodes, ANewListBuildsTheRowsInItsWindowAtOnceAndTheRowsBeyondItOneAFrame) {
    auto& list = scene().addChild<ScrollList>(0, Size{100, 200}, 100);
    std::vector<std::size_t> made;
    const auto rows = [&](std::size_t index) {
        made.push_back(index);
        return std::make_unique<Node>();
    };
    list.setRows(50, rows);
    // Rows 0 to 2 count as showing, and 3 is the one more. Row 4 is the last one kept, which is
    // why the longer run adds nothing else.
    EXPECT_THAT(made, testing::ElementsAre(0, 1, 2, 3));
    run(0.1s);
    EXPECT_THAT(made, testing::ElementsAre(0, 1, 2, 3, 4));

    made.clear();
    list.scrollTo(1000);  // rows 10 to 12 show; 8 to 14 are kept
    EXPECT_THAT(made, testing::ElementsAre(10, 11, 12, 9));
    run(0.1s);
    EXPECT_THAT(made, testing::ElementsAre(10, 11, 12, 9, 13, 8, 14));
    EXPECT_EQ(list.items().size(), 7u);
}

TEST_F(Nodes, TweenStepsFollowOneAnotherAndJoinedOnesRunTogether) {
    Node& node = scene().addChild<Node>(0);
    node.tween()
        .wait(0.5s)
        .moveTo({100, 0}, 1s)
        .with()
        .rotateBy(720, 2s)
        .call([&] { trace += "end"; })
        .repeat(2);

    // After the wait, 0.5 seconds remain: half of the move gives 50, and a quarter of 720 degrees
    // gives 180.
    run(1s);
    EXPECT_NEAR(node.position().x, 50, 1e-6);
    EXPECT_NEAR(node.rotation(), 180, 1e-6);
    // The longer of the joined steps sets the length of a round, 0.5 + 2 seconds, so two rounds
    // end at 5 seconds. The turn is relative and adds up to 1440.
    run(4s);
    EXPECT_EQ(trace, "endend");
    EXPECT_EQ(node.rotation(), 1440);
}

Task countLoops(Layout& layout, std::string& trace) {
    co_await layout.play("in");
    trace += "in ";
    co_await layout.play("idle", 3);
    trace += "looped";
}

TEST_F(Nodes, ATimelineMovesANodeFromItsOwnPlaceAndItsLoopsCanBeAwaited) {
    Layout& window = scene().addChild<Layout>(0, "window");
    countLoops(window, trace);
    run(0.5s);
    // The button lies 180 - 100 = 80 right of the panel's middle, and halfway through "in" the key
    // value is -50, added to the panel's own place.
    EXPECT_NEAR(window.node("ok").screenBox().center().x, 568 + 80 - 50, 1e-6);
    // "in" takes 1 second and three loops 1.5, so at 2.45 seconds the second await is still
    // pending and at 2.5 it is done.
    run(1.95s);
    EXPECT_EQ(trace, "in ");
    run(0.05s);
    EXPECT_EQ(trace, "in looped");
}

TEST_F(Nodes, AMissingOrDamagedResourceIsReportedByNameAndTheGameGoesOn) {
    // The first 80 characters stop before the button, with the brackets still open, so the JSON
    // cannot be parsed.
    write("cut.layout.json", std::string_view(windowFile).substr(0, 80));
    write("noise.png", "not a picture");
    Layout& layout = scene().addChild<Layout>(0, "cut");
    layout.label("title").setText("Hello");
    countLoops(layout, trace);
    scene().addChild<Sprite>(0, "noise.png");
    scene().addChild<Armature>(0, "absent");
    run(1s);
    stage.draw();

    // With no timelines loaded, both awaits must still finish, and within 1 second instead of 2.5.
    EXPECT_EQ(trace, "in looped");
    EXPECT_THAT(std::exchange(faults(), {}).missing,
                testing::IsSupersetOf({"cut.layout.json", "cut/title", "noise.png", "absent.anim.json"}));
}

TEST_F(Nodes, NestedClipsAndPolygonsCutWhatIsDrawn) {
    Node& inner = scene()
                      .addChild<RectClip>(0, Rect{{0, 0}, {100, 100}})
                      .addChild<RectClip>(0, Rect{{50, 50}, {100, 100}});
    inner.addChild<ColorBox>(0, Color::hex(0xff0000));
    const std::vector<Vec2> triangle{{200, 0}, {300, 0}, {200, 100}};
    scene().addChild<PolygonClip>(0, triangle).addChild<ColorBox>(0, Color::hex(0x00ff00));
    stage.draw();
    ASSERT_TRUE(stage.display().savePng(folder.path() / "shot.png"));

    const Bitmap shot = Bitmap::load(folder.path() / "shot.png");
    const auto pixel = [&](int x, int y) {
        return shot.pixels[(shot.height - y) * shot.width + x] & 0xffffff;
    };
    // The two clips share only 50 to 100, so 25 lies in the outer one alone and 125 in the inner
    // one alone. In the triangle x - 200 + y stays below 100: 40 is inside, 160 is not.
    EXPECT_EQ(pixel(75, 75), 0xff0000u);
    EXPECT_EQ(pixel(25, 25) | pixel(125, 125), 0u);
    EXPECT_EQ(pixel(220, 20), 0x00ff00u);
    EXPECT_EQ(pixel(280, 80), 0u);
}

TEST_F(Nodes, AReplacedSceneEndsAtOnceAndItsPicturesAreReleased) {
    write("dots.png", "P5 2 1 255\n\x01\xff");
    const std::size_t before = Texture::totalBytes();
    scene().addChild<Sprite>(0, "dots.png").after(0.1s, [&] { trace += "old"; });
    stage.releaseUnused();
    EXPECT_GT(Texture::totalBytes(), before);

    stage.replaceScene(std::make_unique<Scene>(), 1s);
    button(scene(), 0, "new");
    // The new scene is current already, but a tap must not reach it until the fade is over. The
    // old scene's timer would fall due at 0.1 seconds, in the run that follows.
    tap({50, 50});  // during the fade
    run(1.1s);
    tap({50, 50});
    stage.releaseUnused();
    EXPECT_EQ(trace, "new");
    EXPECT_EQ(Texture::totalBytes(), before);
}

TEST_F(Nodes, AStretchedFrameOnAHalfPixelShowsNoSeamWhereItsPiecesMeet) {
    // White but for its middle, so that it is drawn as a picture and not as a fill.
    std::string pixels(81, '\xff');
    // Index 40 is row 4, column 4, the centre of 9 by 9. An inset of 3 keeps it inside the middle
    // piece, away from the border lines read below.
    pixels[40] = '\x80';
    write("frame.png", "P5 9 9 255\n" + pixels);
    for (const Vec2 place : {Vec2{100.5, 100.5}, {100.25, 100.75}, {100, 100}}) {
        auto& frame = scene().addChild<StretchFrame>(0, "frame.png");
        frame.setInset(3);
        frame.setSize({40.5, 30.5});
        frame.setAnchor({0, 0}).setPosition(place);
        stage.draw();
        ASSERT_TRUE(stage.display().savePng(folder.path() / "shot.png"));
        frame.removeFromParent();

        const Bitmap shot = Bitmap::load(folder.path() / "shot.png");
        const auto pixel = [&](int x, int y) {
            return shot.pixels[(shot.height - 1 - y) * shot.width + x] & 0xffffff;
        };
        std::string top, left;
        // Both lines run inside the 3 wide border and cross the two joints on their way. At 100.5
        // the joints across lie at 103.5 and 138, and a pixel there that was not pure white would
        // show as a dot.
        for (int x = 102; x < 139; ++x) top += pixel(x, 129) == 0xffffff ? '#' : '.';
        for (int y = 102; y < 129; ++y) left += pixel(101, y) == 0xffffff ? '#' : '.';
        EXPECT_EQ(top, std::string(37, '#')) << place.x << ',' << place.y;
        EXPECT_EQ(left, std::string(27, '#')) << place.x << ',' << place.y;
    }
}

}  // namespace
}  // namespace glim::test
