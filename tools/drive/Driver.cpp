/*
 * Steps the game frame by frame and feeds it input. Input, waits and conditions all come down to
 * frame(), which first lets the practice network come to rest, then updates, draws if asked and
 * calls the observer. Waiting is counted in frames of virtual time, so it does not depend on the
 * machine's speed; only the network is held to real time.
 */
#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include <thread>

#include "app/publicdata/NetSpriteData.h"
#include "app/publicdata/SocketTcp_class.h"
#include "platform/ui/Label.h"

namespace glim::drive {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::size_t mostTimings = 100'000;

// The work runs in any case; past the limit only its sample is dropped. takeTimings() makes room
// again.
template <class Work>
void timeInto(std::vector<Spent>& samples, Work work) {
    const Spent spent = timed(work);
    if (samples.size() < mostTimings) samples.push_back(spent);
}

// At rest means that each side has received every byte that the other has sent, or that both see
// no connection.
bool agree(const TcpSocket::Traffic& client, const practice::Traffic& server) {
    if (client.connecting) return false;
    if (!client.open) return server.connections == 0;
    return server.connections == 1 && server.bytesReceived == client.written &&
           server.bytesSent == client.arrived;
}

}  // namespace

void Driver::frame() {
    if (inPractice()) settleNetwork();
    timeInto(timings_.update, [this] { stage().update(frame_); });
    if (drawing_) draw();
    if (look_) look_();
}

void Driver::settleNetwork() {
    const std::chrono::system_clock::time_point now{std::chrono::seconds(wallClock())};
    // Real time, because no frame runs in this loop and the virtual clock could not end it.
    const auto deadline = RealClock::now() + 20s;
    server().poll(now);
    if (!http().idle() && !http().finishTransfers(60s))
        throw std::runtime_error("a web request does not end");
    if (NetSpriteData::exists()) netSpriteData().finishDecoding();  // the pictures those requests brought

    // Each pass pumps the client and polls the server in turn, as bytes that arrive on one side
    // may bring an answer from the other.
    while (SocketTcp_class::exists() && !agree(scnet().socket.pump(), server().traffic())) {
        if (RealClock::now() > deadline) throw std::runtime_error("the network does not come to rest");
        std::this_thread::yield();
        server().poll(now);
    }
}

void Driver::draw() {
    timeInto(timings_.draw, [] { stage().draw(); });
    timings_.drawCalls = std::max(timings_.drawCalls, stage().drawCalls());
}

void Driver::wait(Seconds span) {
    // Rounded to whole frames: 0.3 s at 60 frames a second is 18, and less than half a frame is
    // none.
    for (long frames = std::lround(span / frame_); frames > 0; --frames) frame();
}

void Driver::until(std::string_view what, const std::function<bool()>& condition, Seconds patience) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (Seconds waited{}; !condition(); waited += frame_) {
        if (waited > patience)
            throw std::runtime_error(fmt::format("waited {} s in vain for {}", patience.count(), what));
        frame();
    }
}

Node& Driver::until(std::string_view name, Seconds patience) {
    until(
        name, [&] { return find(name) != nullptr; }, patience);
    return node(name);
}

void Driver::untilGone(std::string_view name, Seconds patience) {
    until(
        fmt::format("{} to go", name), [&] { return find(name) == nullptr; }, patience);
}

void Driver::send(const Input& input) {
    stage().handle(input);
    frame();
}

void Driver::tap(Vec2 point) {
    press(point);
    release(point);
}

void Driver::drag(Vec2 from, Vec2 to, Seconds span) {
    press(from);
    // At least one move, and the last lands exactly on the target. The default 0.2 s at 60 frames
    // a second makes 12 moves, 14 frames with press and release.
    const double steps = std::max(1.0, std::round(span / frame_));
    for (int step = 1; step <= steps; ++step) move(mix(from, to, step / steps));
    release(to);
}

void Driver::type(std::string_view text) {
    // Only a final newline is the return key, sent after the text in a frame of its own; the bool
    // is subtracted as 0 or 1.
    const bool enter = text.ends_with('\n');
    send({Input::Kind::text, {}, std::string(text.substr(0, text.size() - enter))});
    if (enter) send({Input::Kind::enter});
}

Node& Driver::node(std::string_view name) const {
    Node* const found = find(name);
    if (!found) throw std::runtime_error(fmt::format("{} is not shown", name));
    return *found;
}

std::string Driver::text(std::string_view name) const {
    const auto* label = dynamic_cast<const Label*>(&node(name));
    if (!label) throw std::runtime_error(fmt::format("{} is not a label", name));
    return label->text();
}

void Driver::shot(const std::filesystem::path& file) {
    // Frames are not drawn by default, so the picture must be drawn now. This does not advance the
    // clock, but it counts in the draw timings.
    draw();
    if (!stage().display().savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

practice::PracticeServer& Driver::server() const {
    if (!inPractice()) throw std::runtime_error("this needs the practice server");
    return *game_.practiceServer();
}

PracticeNative& Driver::native() const {
    // The cast is to a reference, so another kind of bridge throws std::bad_cast.
    return dynamic_cast<PracticeNative&>(nativeBridge());
}

void Driver::force(const std::string& scenario) const {
    if (!server().force(scenario)) throw std::runtime_error("no scenario is called " + scenario);
}

}  // namespace glim::drive
