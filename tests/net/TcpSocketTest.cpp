/*
 * Checks a socket that reports only at its ticks, one second apart on the scheduler's clock. Each
 * event is noted with that clock's time, so the expected lists fix both order and moment. The
 * peer's calls wait for the real network without moving the clock, and runFor() then moves it,
 * which keeps the times exact.
 */
#include <gmock/gmock.h>

#include "platform/core/Runtime.h"
#include "platform/net/TcpSocket.h"
#include "tests/loopback/TcpPeer.h"

namespace glim::test {
namespace {

using testing::ElementsAre;

struct TcpSocketTest : testing::Test {
    TcpSocketTest() {
        socket.onConnected.listen(owner, [this] { note("connected"); });
        socket.onConnectFailure.listen(owner, [this] { note("failed"); });
        socket.onClosed.listen(owner, [this] { note("lost"); });
        socket.onClose.listen(owner, [this] { note("closed"); });
        socket.onData.listen(owner, [this](std::string_view bytes) { note(bytes); });
    }

    void note(std::string_view what) {
        events.push_back(fmt::format("{:.1f} {}", scheduler().now().count(), what));
    }

    void open(const std::string& host = "127.0.0.1") {
        peer.listen();
        socket.connect(host, peer.port(), true);
        // The connection is made before the clock moves, so that the first tick, at 1.0, reports
        // it.
        peer.accept(socket);
        runFor(1s);
    }

    Runtime runtime;
    Owner owner;
    TcpPeer peer;
    TcpSocket socket{{.name = "test", .tick = 1s, .reconnectDelay = 2s, .connectTimeout = 4s}};
    std::vector<std::string> events;
};

TEST_F(TcpSocketTest, ReportsAtItsTickAndComesBackAfterALoss) {
    open("localhost");
    peer.write("last ");
    peer.write("words");
    // Both writes and the hang-up fall within one tick: the bytes come joined, and ahead of the
    // loss.
    peer.hangUp();
    runFor(1s);
    EXPECT_FALSE(socket.isConnected());
    socket.send("dropped");

    // The loss is reported at 2.0, the retry follows 2 s later at 4.0, and the next tick reports
    // it at 5.0.
    runFor(2s);
    peer.accept(socket);
    runFor(1s);
    socket.send("again");
    EXPECT_EQ(peer.read(), "again");
    runFor(10s);
    EXPECT_THAT(events, ElementsAre("1.0 connected", "2.0 last words", "2.0 lost", "5.0 connected"));
}

TEST_F(TcpSocketTest, KeepsTryingUntilALateServerIsUp) {
    socket.connect("127.0.0.1", peer.port(), true);
    runFor(4s);
    // The server comes up at 4.0, just as the second failure is reported; the attempt at 6.0 is
    // the first to find it.
    peer.listen();
    runFor(2s);
    peer.accept(socket);
    runFor(1s);
    EXPECT_THAT(events, ElementsAre("1.0 failed", "4.0 failed", "7.0 connected"));
}

TEST_F(TcpSocketTest, GivesUpOnAnAttemptThatHangsAndRetriesOnlyIfAsked) {
    peer.clog();
    socket.connect("127.0.0.1", peer.port(), false);
    runFor(20s);
    // The attempt ends at its timeout of 4 s, and the 16 s that remain bring no other.
    EXPECT_THAT(events, ElementsAre("4.0 failed"));
}

TEST_F(TcpSocketTest, StaysClosedWhenClosedFromItsOwnListener) {
    // Added after the fixture's own listener, which therefore notes the bytes before the socket
    // closes.
    socket.onData.listen(owner, [this](std::string_view) { socket.close(); });
    open();
    peer.write("bye");
    peer.hangUp();
    runFor(10s);
    // Closing on purpose replaces the report of a loss and ends the reconnecting, though open()
    // asked for it.
    EXPECT_THAT(events, ElementsAre("1.0 connected", "2.0 bye", "2.0 closed"));
    EXPECT_EQ(scheduler().jobCount(), 0u);
}

TEST_F(TcpSocketTest, SendsMoreThanTheSystemTakesAtOnceButGivesUpOnAPeerThatNeverReads) {
    open();
    std::string text;
    while (text.size() < 4'000'000) text += std::to_string(text.size());
    socket.send(text);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(peer.read() == text);

    // Some 80 MB that the peer never reads; the socket drops the connection at its next tick.
    for (int i = 0; i < 20; ++i) socket.send(text);
    runFor(1s);
    EXPECT_EQ(events.back(), "2.0 lost");
}

}  // namespace
}  // namespace glim::test
