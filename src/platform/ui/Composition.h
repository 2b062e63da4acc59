// A tree of named nodes with named timelines, read from a file: what layouts and skeletal animations share.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace glim {

class Json;
struct Timeline;

// A file, node or timeline that is missing is reported, and something harmless stands in for it.
class Composition : public Node {
public:
    // Replaces the timeline in play. Awaiting the result waits for its end or, if it loops, for the end of
    // that many loops; it then loops on. A task that awaits a timeline which is replaced is cancelled.
    Job play(std::string_view timeline, int loops = 1);
    // Loops it, whatever the file says.
    void loop(std::string_view timeline);
    void stop();

    const std::string& file() const { return file_; }
    // The last one started; empty before the first.
    const std::string& playing() const { return playing_; }
    // The one that plays now: empty once it has ended or been stopped.
    std::string_view movement() const;
    bool hasTimeline(std::string_view timeline) const;
    Seconds duration(std::string_view timeline) const;

    // Each carries the timeline's name. One that loops never completes.
    Event<const std::string&> started;
    Event<const std::string&> completed;
    Event<const std::string&> loopCompleted;

    // The first node of that name, here or in a nested composition; null when there is none.
    Node* find(std::string_view name) const;

    template <class T>
    T& get(std::string_view name) {
        if (T* const found = dynamic_cast<T*>(find(name))) return *found;
        reportAbsent(name);
        return static_cast<T&>(addChild<T>(0).setVisible(false));
    }
    Node& node(std::string_view name) { return get<Node>(name); }

protected:
    Composition() = default;

    void load(std::string_view name, std::string_view extension, Size rootSize);
    // Runs beside whatever play() starts.
    void playBeside(std::string_view timeline);
    void reportAbsent(std::string_view part) const;
    // Every node of the file itself, in the file's order.
    const std::vector<Handle<Node>>& parts() const { return parts_; }

    virtual void beforeTimeline() {}

private:
    struct Document;
    class Playback;

    static std::shared_ptr<const Document> open(const std::string& fileName);
    void build(Node& parent, const Json& description);
    const Timeline* timelineNamed(std::string_view name) const;
    Job start(std::string_view timeline, int loops, bool forceLoop);

    std::string file_;
    std::shared_ptr<const Document> document_;
    std::vector<Handle<Node>> parts_;
    std::multimap<std::string, Handle<Node>, std::less<>> named_;
    std::string playing_;
    std::weak_ptr<const JobState> playback_;
    Component player_{
        *this};  // apart from the node's own jobs, so that stopAll() leaves the timelines running
    Component sidePlayer_{*this};
};

}  // namespace glim
