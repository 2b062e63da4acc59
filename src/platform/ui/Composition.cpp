#include "platform/ui/Composition.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Timeline.h"
#include "platform/storage/SearchPath.h"
#include "platform/ui/NodeBuilder.h"

namespace glim {
namespace {

constexpr int deepestNesting = 8;
constexpr Seconds shortestTimeline = 0.01s;

// Stands in for a missing timeline, so that whatever waits for its end goes on.
const Timeline absentTimeline{.duration = 0.1s};

}  // namespace

struct Composition::Document {
    std::filesystem::file_time_type written;
    Json root;
    std::map<std::string, Timeline, std::less<>> timelines;
};

class Composition::Playback : public JobState {
public:
    Playback(const Owner& player, Composition& host, const Timeline& timeline, bool loops)
        : JobState(player), host_(host), timeline_(timeline), loops_(loops), lapStart_(scheduler().now()) {
        for (const auto& track : timeline.tracks) {
            const auto [first, last] = host.named_.equal_range(track.node);
            for (auto entry = first; entry != last; ++entry) bindings_.emplace_back(&track, entry->second);
        }
        apply(0s);
    }

    // Makes it raise the host's events, and finish `mark` after that many laps.
    void report(std::shared_ptr<JobState> mark, int laps) {
        mark_ = std::move(mark);
        lapsToMark_ = loops_ ? std::max(laps, 1) : 1;
    }

    void step(Scheduler& scheduler) override {
        const Seconds lapEnd = lapStart_ + std::max(timeline_.duration, shortestTimeline);
        const bool lapOver = scheduler.reached(lapEnd);
        if (lapOver && loops_) lapStart_ = lapEnd;
        if (lapOver || host_.isShown()) apply(std::min(scheduler.frameEnd() - lapStart_, timeline_.duration));
        if (!lapOver) return;

        const Scheduler::Moment moment(scheduler, lapEnd);
        if (mark_) endLap();
        if (!loops_) finish();
    }

private:
    void apply(Seconds time) const {
        for (const auto& [track, node] : bindings_) {
            if (Node* const target = node.get()) track->apply(*target, time);
        }
    }

    // Whoever hears of the end may start another timeline, or remove the host.
    void endLap() {
        const std::string name = host_.playing_;
        if (--lapsToMark_ == 0) mark_->finish();
        (loops_ ? host_.loopCompleted : host_.completed).raise(name);
        if (!loops_ && active() && !timeline_.next.empty()) host_.play(timeline_.next);
    }

    Composition& host_;
    const Timeline& timeline_;
    std::vector<std::pair<const Timeline::Track*, Handle<Node>>> bindings_;
    bool loops_;
    Seconds lapStart_;
    std::shared_ptr<JobState> mark_;
    int lapsToMark_ = 0;
};

// Parsed files are kept: they are small, and every winning symbol makes its animation anew.
std::shared_ptr<const Composition::Document> Composition::open(const std::string& fileName) {
    static std::map<std::string, std::shared_ptr<const Document>> cache;
    const auto path = searchPath().find(fileName);
    if (!path) throw JsonError("no such file");

    std::error_code ignored;
    const auto written = std::filesystem::last_write_time(*path, ignored);
    auto& cached = cache[path->native()];
    if (cached && cached->written == written) return cached;

    const Json json = searchPath().readJson(fileName);
    Document document{written, json["root"]};
    if (!document.root.isObject()) throw JsonError("no root");
    for (const auto& [name, timeline] : json["timelines"].members())
        document.timelines[name] = Timeline::parse(timeline);
    return cached = std::make_shared<const Document>(std::move(document));
}

void Composition::load(std::string_view name, std::string_view extension, Size rootSize) {
    static int nesting = 0;
    file_ = name;
    const std::string fileName = file_ + std::string(extension);
    ++nesting;
    try {
        if (nesting > deepestNesting) throw JsonError("it contains itself");
        document_ = open(fileName);
        setSize(rootSize);
        placeNode(*this, document_->root, rootSize);
        // A root without a size of its own is placed from its bottom left, like a layer.
        if (!document_->root.has("size") && !document_->root.has("at")) setAnchor({}).setPosition({});
        build(*this, document_->root);
    } catch (const JsonError& error) {
        log::warn("{}: {}", fileName, error.what());
        reportMissing(fileName);
    }
    --nesting;
}

void Composition::build(Node& node, const Json& description) {
    parts_.emplace_back(node);
    if (!node.name().empty()) named_.emplace(node.name(), node);
    for (const Json& child : description["children"].items()) {
        Node& made = node.addChild(makeNode(child), child["z"].integer(0));
        placeNode(made, child, node.size());
        build(made, child);
    }
}

Node* Composition::find(std::string_view name) const {
    const auto [first, last] = named_.equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second) return entry->second.get();
    }
    for (const auto& part : parts_) {
        const auto* nested = dynamic_cast<const Composition*>(part.get());
        if (Node* const found = nested && nested != this ? nested->find(name) : nullptr) return found;
    }
    return nullptr;
}

// A composition that has been removed has no parts left; asking for one is no fault of its file.
void Composition::reportAbsent(std::string_view part) const {
    if (alive()) reportMissing(fmt::format("{}/{}", file_, part));
}

const Timeline* Composition::timelineNamed(std::string_view name) const {
    if (!document_) return nullptr;
    const auto found = document_->timelines.find(name);
    return found == document_->timelines.end() ? nullptr : &found->second;
}

bool Composition::hasTimeline(std::string_view timeline) const {
    return timelineNamed(timeline) != nullptr;
}

Seconds Composition::duration(std::string_view timeline) const {
    const Timeline* found = timelineNamed(timeline);
    return (found ? *found : absentTimeline).duration;
}

Job Composition::play(std::string_view timeline, int loops) {
    return start(timeline, loops, false);
}

void Composition::loop(std::string_view timeline) {
    start(timeline, 1, true);
}

void Composition::stop() {
    player_.stopAll();
}

Job Composition::start(std::string_view name, int loops, bool forceLoop) {
    const Timeline* found = timelineNamed(name);
    if (!found) reportAbsent(name);
    const Timeline& timeline = found ? *found : absentTimeline;

    stop();
    playing_ = std::string(name);
    beforeTimeline();
    const auto playback = std::make_shared<Playback>(player_, *this, timeline, timeline.loop || forceLoop);
    const auto mark = std::make_shared<JobState>(player_);
    playback->report(mark, loops);
    scheduler().add(playback);
    playback_ = playback;
    const Job result = scheduler().add(mark);
    started.raise(playing_);
    return result;
}

std::string_view Composition::movement() const {
    const auto playback = playback_.lock();
    return playback && playback->active() ? std::string_view(playing_) : std::string_view();
}

void Composition::playBeside(std::string_view name) {
    const Timeline* timeline = timelineNamed(name);
    if (timeline) scheduler().add(std::make_shared<Playback>(sidePlayer_, *this, *timeline, true));
}

}  // namespace glim
