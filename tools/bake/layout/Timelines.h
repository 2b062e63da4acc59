// Gathers the motions of one layout or animation into its timelines.
#pragma once

#include <map>
#include <set>

#include "tools/bake/base/Planner.h"

namespace bake {

using Names = std::vector<std::string>;

/// One `keys` statement: how a property of some nodes changes.
struct Motion {
    struct Key {
        /// From 0 to 1 over the motion's `time`.
        double share;
        std::string value;
        std::string ease;
    };

    const Statement* source;
    std::string property;
    Names targets;
    std::vector<Key> keys;
    double time, delay, stagger;
    /// 0 repeats for as long as the timeline lasts.
    int times;
};

class Timelines {
public:
    explicit Timelines(const Planner& planner) : planner_(planner) {}

    /// Reads the head of a `timeline` statement and returns the names that it goes by.
    Names declare(const Statement& timeline);
    /// `node` and `enclosing` are what it moves and when, unless the statement says otherwise.
    void addMotion(const Statement& keys, const std::string& node, const Names& enclosing);
    /// The node is then hidden at rest and in every timeline that does not show it.
    void show(const std::string& node, const Names& timelines);
    bool isHiddenAtRest(const std::string& node) const { return shownIn_.contains(node); }

    /// Fails if a timeline names a node that is not among `nodes`.
    std::string json(const Statement& owner, const std::set<std::string>& nodes) const;

private:
    struct Timeline {
        double duration = 0;
        bool loops = false;
        std::string next;
        std::vector<Motion> motions;
    };

    std::vector<Motion::Key> readKeys(const Statement& keys, const std::string& property) const;
    std::string json(const std::string& name, const Timeline& timeline) const;

    const Planner& planner_;
    std::map<std::string, Timeline> timelines_;
    std::map<std::string, std::set<std::string>> shownIn_;
};

}  // namespace bake
