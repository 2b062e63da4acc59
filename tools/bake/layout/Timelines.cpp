/*
 * Collects the timelines of one layout or animation and writes them as tracks of timed keys. While
 * the statements are walked, declare(), show() and addMotion() only record; nothing is laid out in
 * time yet. json() then settles each duration, spreads the motions over it and joins the keys of
 * one node and property into a track. Motions keep a pointer to their statement for error
 * messages, so the statements must live until json() is done.
 */
#include "tools/bake/layout/Timelines.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/layout/JsonText.h"

namespace bake {
namespace {

// Motions that name no timeline and stand in none go here: endless ones to the first, the others
// to the second.
const std::string ambient = "ambient", opening = "Default Timeline";

/// Long enough for motions of different periods to fit a whole number of times with little stretching.
constexpr double shortestAmbient = 12;

const std::set<std::string> plainProperties = {"x", "y", "rotation", "scale", "scaleX", "scaleY"};
const std::set<std::string> eases = {"linear",  "in",        "out",        "inOut", "backIn",
                                     "backOut", "bounceOut", "elasticOut", "step"};

// `time` is in seconds from the start of the timeline. `value` is finished JSON, which trackJson
// inserts without quoting.
struct TimedKey {
    double time;
    std::string value, ease;
};

// The property decides how a value is read and written. Names outside the special cases must be in
// plainProperties, so a new numeric property has to be added there.
std::string valueOf(const Statement& keys, const std::string& property, const std::string& written) {
    if (property == "image") return json::text(written);
    if (property == "tint") return json::colour(keys, written);
    if (property == "opacity") return json::opacity(keys, written);
    if (property == "visible") return isTrue(written) ? "true" : "false";
    if (!plainProperties.contains(property)) keys.fail(fmt::format("there is no property '{}'", property));
    return formatNumber(keys.toNumber(written));
}

/// The values as written, or the names that a pattern with "%d" stands for.
Names valuesOf(const Statement& keys) {
    Names values;
    while (const auto word = keys.nextWord()) {
        const size_t hole = word->find("%d");
        if (hole == std::string::npos) {
            // One word can hold several values, for instance a quoted one with spaces.
            std::ranges::copy(split(*word, " "), std::back_inserter(values));
            continue;
        }
        const int first = keys.number("first", 1), last = keys.number("last", 1),
                  step = last < first ? -1 : 1;
        // Both ends are included and the count may run down: `walk%d.png` with first=3 and last=1
        // gives walk3.png, walk2.png, walk1.png.
        for (int n = first; n != last + step; n += step) {
            values.push_back(fmt::format("{}{}{}", word->substr(0, hole), n, word->substr(hole + 2)));
        }
    }
    return values;
}

double endOf(const Motion& motion, bool loops) {
    // The last target starts latest. Three targets with delay 1, stagger 0.5 and time 2 end at 1 +
    // 1 + 2 = 4. There is at least one target, as addMotion makes sure, so the subtraction cannot
    // wrap.
    const double start = motion.delay + motion.stagger * (motion.targets.size() - 1);
    // In a loop an endless motion counts as one period, since its delay is only a phase.
    return motion.times == 0 && loops ? motion.time : start + motion.time * std::max(motion.times, 1);
}

void appendKeys(const Motion& motion, double start, double duration, bool loops, std::vector<TimedKey>& out) {
    double period = motion.time;
    int times = motion.times;
    if (times == 0) {
        const double room = loops ? duration : duration - start;
        // The period is stretched or shortened to fit a whole number of times: a period of 5 in a
        // room of 12 runs lround(2.4) = 2 times, at 6 seconds each.
        times = std::max(1l, std::lround(room / period));
        period = room / times;
        // In a loop a delay is a phase: the cycle is already under way when the timeline starts.
        if (loops && start > 0) start = std::fmod(start, period) - period, ++times;
    }
    // Comparing with the last key is enough because json() sorts the motions by delay. The margin
    // of a millisecond absorbs rounding where one motion ends just as the next begins.
    if (!out.empty() && start < out.back().time - 1e-3) {
        motion.source->fail(fmt::format("two motions change '{}' of one node at once", motion.property));
    }
    // When the first motion of a track begins after 0, its first value holds from the start.
    if (out.empty() && start + motion.keys[0].share * period > 0)
        out.push_back({0, motion.keys[0].value, "step"});
    for (int cycle = 0; cycle < times; ++cycle) {
        for (const Motion::Key& key : motion.keys) {
            // The first key of a cycle takes "step" instead of its own ease, so a new cycle jumps
            // to its first value and does not glide there from the end of the last.
            out.push_back({start + (cycle + key.share) * period, key.value,
                           &key == &motion.keys[0] ? "step" : key.ease});
        }
    }
}

std::string trackJson(const std::string& node, const std::string& property,
                      const std::vector<TimedKey>& keys) {
    Names items;
    for (const auto& [time, value, ease] : keys) {
        // A linear ease is left out as the default: `[0.5,1]` against `[0.5,1,"out"]`.
        items.push_back(fmt::format("[{},{}{}]", formatNumber(time), value,
                                    ease == "linear" ? "" : "," + json::text(ease)));
    }
    return json::Object()
        .add("node", json::text(node))
        .add("property", json::text(property))
        .add("keys", json::list(items))
        .text();
}

}  // namespace

Names Timelines::declare(const Statement& statement) {
    const Names names = split(statement.word(0), ",");
    // The flag is read before nextWord(), so that the word `loop` is not taken for the duration.
    const bool loops = statement.flag("loop");
    const auto written = statement.nextWord();
    const double duration = written ? statement.toNumber(*written) : 0;
    for (const std::string& name : names) {
        Timeline& timeline = timelines_[name];
        // A timeline may be declared more than once, and may already exist through a motion. The
        // longest duration stays, looping once set is kept, and `next` changes only where it is
        // written. A duration of 0 is worked out from the motions in json().
        timeline.duration = std::max(timeline.duration, duration);
        timeline.loops |= loops;
        timeline.next = statement.text("next", timeline.next);
    }
    for (const std::string& node : split(statement.text("show"), ",")) show(node, names);
    statement.checkRead();
    return names;
}

// Being listed here also hides the node elsewhere: json() gives it a `visible` track in the other
// timelines, except the ambient one.
void Timelines::show(const std::string& node, const Names& timelines) {
    shownIn_[node].insert(timelines.begin(), timelines.end());
}

std::vector<Motion::Key> Timelines::readKeys(const Statement& keys, const std::string& property) const {
    const Names values = valuesOf(keys);
    const std::string usualEase = keys.text("ease", "linear");
    // The last picture of a sequence shows for as long as the others.
    const double steps = std::max<double>(1, std::ssize(values) - (property == "image" ? 0 : 1));
    std::vector<Motion::Key> result;
    for (const std::string& written : values) {
        const Names parts = split(written, ":");
        if (parts.empty() || parts.size() > 3) keys.fail("a key is VALUE, TIME:VALUE or TIME:VALUE:EASE");
        // With one part the value is at index 0, with two or three it is at index 1, after the
        // time.
        const std::string &value = parts[parts.size() > 1], &ease = parts.size() > 2 ? parts[2] : usualEase;
        const double share = parts.size() > 1 ? keys.toNumber(parts[0]) : result.size() / steps;
        if (!eases.contains(ease)) keys.fail(fmt::format("there is no ease '{}'", ease));
        // Equal times are allowed, which lets a value change at once.
        if (!result.empty() && share < result.back().share) keys.fail("the keys are out of order");
        if (property == "image") planner_.plan.require(planner_.folder, value, keys);
        result.push_back({share, valueOf(keys, property, value), ease});
    }
    if (result.empty()) keys.fail("there are no keys");
    return result;
}

void Timelines::addMotion(const Statement& keys, const std::string& node, const Names& enclosing) {
    // The property is read first, so that valuesOf() does not meet it among the values.
    Motion motion{.source = &keys, .property = keys.word(0), .targets = split(keys.text("of", node), ",")};
    // 0 stands for endless from here on. A written `times` wins over `repeat`.
    motion.times = keys.number("times", keys.flag("repeat") ? 0 : 1);
    motion.keys = readKeys(keys, motion.property);
    // Without a `time`, the keys' own times are seconds.
    const double written = keys.has("time") || motion.keys.back().share == 0 ? 1 : motion.keys.back().share;
    for (Motion::Key& key : motion.keys) key.share /= written;
    motion.time = keys.number("time", written);
    motion.delay = keys.number("delay", 0);
    motion.stagger = keys.number("stagger", 0);
    if (motion.time <= 0) keys.fail("time must be above 0");
    if (motion.targets.empty()) keys.fail("say which nodes move, with of=");

    // `on=` comes first, then the timelines around the statement, then the two defaults. A name
    // that does not exist yet creates its timeline below, and each timeline gets its own copy of
    // the motion.
    Names names = keys.has("on") ? split(keys.text("on"), ",") : enclosing;
    if (names.empty()) names = {motion.times == 0 ? ambient : opening};
    for (const std::string& name : names) timelines_[name].motions.push_back(motion);
    keys.checkAllRead();
}

std::string Timelines::json(const std::string& name, const Timeline& timeline) const {
    const bool loops = timeline.loops || name == ambient;
    double duration = timeline.duration;
    if (duration == 0) {
        for (const Motion& motion : timeline.motions) duration = std::max(duration, endOf(motion, loops));
        // Only whole repetitions are added, so the loop still closes: a duration of 5 becomes 5 *
        // ceil(12 / 5) = 15.
        if (name == ambient && duration > 0) duration *= std::ceil(shortestAmbient / duration);
    }

    Names tracks;
    for (const auto& [node, shownIn] : shownIn_) {
        // The ambient timeline says nothing about nodes that it does not show, which leaves their
        // visibility to the other timelines.
        if (name == ambient && !shownIn.contains(ambient)) continue;
        tracks.push_back(
            trackJson(node, "visible", {{0, shownIn.contains(name) ? "true" : "false", "linear"}}));
    }
    std::vector<Motion> motions = timeline.motions;
    // appendKeys needs the motions of a track in order of their start. The sort is stable, so
    // equal delays keep the order of the recipe.
    std::ranges::stable_sort(motions, {}, &Motion::delay);
    // Several motions of the same node and property share one track, and the map writes the tracks
    // in a fixed order.
    std::map<std::pair<std::string, std::string>, std::vector<TimedKey>> keys;
    for (const Motion& motion : motions) {
        for (size_t i = 0; i < motion.targets.size(); ++i) {
            appendKeys(motion, motion.delay + i * motion.stagger, duration, loops,
                       keys[{motion.targets[i], motion.property}]);
        }
    }
    for (const auto& [track, itsKeys] : keys) tracks.push_back(trackJson(track.first, track.second, itsKeys));

    json::Object result;
    result.add("duration", formatNumber(duration)).add("loop", loops ? "true" : "false");
    if (!timeline.next.empty()) result.add("next", json::text(timeline.next));
    return result.add("tracks", json::list(tracks)).text();
}

std::string Timelines::json(const Statement& owner, const std::set<std::string>& nodes) const {
    // An unknown name is reported at the statement that used it; for shown nodes only the owner is
    // at hand.
    const auto expectNode = [&](const Statement& user, const std::string& node) {
        if (!nodes.contains(node)) user.fail(fmt::format("there is no node '{}'", node));
    };
    for (const auto& shown : shownIn_) expectNode(owner, shown.first);
    json::Object result;
    for (const auto& [name, timeline] : timelines_) {
        for (const Motion& motion : timeline.motions) {
            for (const std::string& target : motion.targets) expectNode(*motion.source, target);
        }
        // A timeline that exists only because a motion named it counts here too.
        if (!timeline.next.empty() && !timelines_.contains(timeline.next)) {
            owner.fail(fmt::format("there is no timeline '{}'", timeline.next));
        }
        result.add(name, json(name, timeline));
    }
    return result.text();
}

}  // namespace bake
