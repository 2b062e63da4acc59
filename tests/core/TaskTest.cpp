/*
 * Tests coroutine tasks, events and callbacks on a scheduler driven by hand at 60 frames a second.
 * Actor methods append to a shared trace, so its text shows which steps ran and in what order.
 */
#include <gmock/gmock.h>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Task.h"

namespace glim {
namespace {

using testing::HasSubstr;

struct Actor : Owner {
    explicit Actor(std::string& trace) : trace(trace) {}

    Task step(std::string name, Seconds span) {
        co_await wait(span);
        trace += name;
    }

    Task both(Actor& other) {
        co_await other.step("a", 1s);
        co_await step("b", 1s);
    }

    // 100 waits of 0.025 s make 2.5 s. If each were rounded up to whole frames of 1/60 s, they
    // would take 3.3 s.
    Task manyWaits() {
        for (int i = 0; i < 100; ++i) co_await wait(0.025s);
        trace += "done";
    }

    Task afterEvent(Event<int>& event) {
        co_await event.next();
        trace += "task";
    }

    std::string& trace;
};

struct Tasks : testing::Test {
    void run(Seconds span) {
        // 2.48 s rounds to 149 frames and 0.02 s to one more, so the test of drift ends at exactly
        // 150 frames, or 2.5 s.
        for (int frame = 0; frame < std::lround(span / 1s * 60); ++frame) {
            scheduler().advance(1.0s / 60);
            scheduler().sweep();
        }
    }

    // Declared first, so it outlives the actor and its tasks.
    Runtime runtime;
    std::string trace;
    Actor actor{trace};
};

TEST_F(Tasks, AChainOfWaitsDoesNotDrift) {
    actor.manyWaits();
    run(2.48s);
    EXPECT_EQ(trace, "");
    run(0.02s);
    EXPECT_EQ(trace, "done");
}

TEST_F(Tasks, CancellationPassesDownAndUp) {
    auto other = std::make_unique<Actor>(trace);
    // Cancelling the outer task also stops the step it is waiting for, so not even "a" appears.
    actor.both(*other).cancel();
    run(3s);
    EXPECT_EQ(trace, "");

    const Task orphan = actor.both(*other);
    // The awaited step ends with its owner, and the task waiting for it must end too instead of
    // hanging.
    other.reset();
    run(3s);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(orphan.active());
    EXPECT_EQ(scheduler().jobCount(), 0u);

    actor.both(actor);
    run(2s);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Tasks, ListenersAndCallbacksEndWithTheirOwner) {
    Event<int> event;
    auto shortLived = std::make_unique<Owner>();
    const Callback<> reply(*shortLived, [&] { trace += "late"; });
    // Destroys the owner in the middle of the first raise, so the next listener must already be
    // skipped.
    event.listen(actor, [&](int) { shortLived.reset(); });
    event.listen(*shortLived, [&](int) { trace += "late"; });
    actor.afterEvent(event);

    event.raise(1);
    // The task awaited a single event, so this raise adds nothing.
    event.raise(2);
    reply();
    EXPECT_EQ(trace, "task");
}

// Kept out of line so that its name can appear in the logged trace.
[[gnu::noinline]] void readPastTheEnd() {
    std::vector<int> list;
    list.push_back(list.at(1));
}

TEST_F(Tasks, AnErrorIsLoggedWithWhereItWasRaisedAndTheFrameGoesOn) {
    const log::Capture capture;
    actor.after(0s, readPastTheEnd);
    actor.after(0s, [&] { trace += "next"; });
    run(0.1s);

    EXPECT_EQ(trace, "next");
    // Takes the count and resets it, so the expected error does not linger.
    EXPECT_EQ(std::exchange(faults(), {}).errors, 1);
    const std::string rule(40, '-');
    EXPECT_THAT(capture.text(), HasSubstr(rule + "\nERROR: vector"));
    EXPECT_THAT(capture.text(), HasSubstr("readPastTheEnd"));
}

}  // namespace
}  // namespace glim
