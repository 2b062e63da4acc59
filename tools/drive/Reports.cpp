/*
 * Turns the running game into Json: the nodes shown, the state of play and what the game costs in
 * memory and time. The tree is built from the shown nodes alone, in their order, while the node
 * count in the statistics takes in hidden ones too. Each call reads the scene anew.
 */
#include "tools/drive/Reports.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "app/scenes/lobby/LevelScene.h"
#include "platform/scene/Shapes.h"
#include "platform/ui/Layout.h"
#include "tools/drive/Player.h"

namespace glim::drive {
namespace {

// Clockwise from upright, as drawn on the screen, from 0 to 360; a mirror does not turn it.
double worldRotation(const Node& node) {
    // With x given before y, atan2 measures from upright towards the right: an up axis of (0, 1)
    // gives 0 and (1, 0) gives 90. Only this axis is read, so a flip from left to right does not
    // show.
    const Vec2 up = node.toScreen().yAxis;
    const double degrees = std::round(std::atan2(up.x, up.y) * 180 / std::numbers::pi * 100) / 100;
    // Brings -90 to 270, and 0 to 360 and back to 0. Rounding after this step instead could turn
    // 359.999 into 360.
    return std::fmod(degrees + 360, 360);
}

// Grey passes on to the children, whether set by the grey tool or by a disabled button.
bool drawnGrey(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        const auto* button = dynamic_cast<const Button*>(n);
        if (n->isGrey() || (button && button->greysOut())) return true;
    }
    return false;
}

// Each number is rounded by itself, so left plus width can differ from the rounded right edge:
// left 0.4 and width 1.4 give 0 and 1, though the edge is at 1.8.
std::vector<long> describe(const Rect& box) {
    return {std::lround(box.left()), std::lround(box.bottom()), std::lround(box.size.width),
            std::lround(box.size.height)};
}

// Before the node's own scale; the colour is the top one of a gradient.
Json describe(const TextStyle& style) {
    const Color color = style.color;
    return Json::object({{"size", style.size},
                         {"color", std::vector<int>{color.r, color.g, color.b}},
                         {"outline", style.outline}});
}

// A line has no size of its own: its box is that of its points, which are on the screen as its rect is.
Json describe(const Node& node) {
    Rect box = node.screenBox();
    const auto* line = dynamic_cast<const Polyline*>(&node);
    Json points = Json::array();
    // A line without points keeps the node's own box and reports an empty list.
    if (line && !line->points().empty()) {
        const Transform toScreen = node.toScreen();
        // Both corners start at the first point, as starting at zero would stretch the box to the
        // origin. Screen points (3, 8) and (5, 2) give low (3, 2) and high (5, 8), hence a box 2
        // wide and 6 high.
        Vec2 low = toScreen(line->points().front()), high = low;
        for (const Vec2 point : line->points()) {
            const Vec2 shown = toScreen(point);
            low = {std::min(low.x, shown.x), std::min(low.y, shown.y)};
            high = {std::max(high.x, shown.x), std::max(high.y, shown.y)};
            points.push(std::vector{std::lround(shown.x), std::lround(shown.y)});
        }
        box = {low, {high.x - low.x, high.y - low.y}};
    }
    Json json = Json::object({{"class", className(node)},
                              {"name", node.name()},
                              {"rect", describe(box)},
                              {"rotation", worldRotation(node)},
                              {"grey", drawnGrey(node)}});
    // From here on a key is present only if the node is of the type that has it. The casts are
    // independent, so a node can match more than one.
    if (line) json.set("points", points);
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) json.set("percent", bar->percent());
    if (const auto* label = dynamic_cast<const Label*>(&node)) json.set("text", label->text());
    if (const auto* label = dynamic_cast<const TtfLabel*>(&node)) json.set("font", describe(label->style()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) json.set("image", sprite->image().name);
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        json.set("enabled", button->enabled()).set("control", button->controlName());
    }
    if (const auto* composition = dynamic_cast<const Composition*>(&node))
        json.set("movement", composition->movement());
    return json;
}

std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

// The file counts in pages, with the resident ones second, hence the page size. If it cannot be
// read, the result is 0.
std::int64_t residentBytes() {
    std::int64_t total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Wall time only. With 200 samples p99 is the 199th smallest; with 100 or fewer it is simply the
// longest.
Json percentiles(const std::vector<Spent>& samples) {
    return Json::object({{"p50", percentile(samples, 50).wall}, {"p99", percentile(samples, 99).wall}});
}

}  // namespace

Json describeTree() {
    Json nodes = Json::array();
    for (const Node* node : shownNodes()) nodes.push(describe(*node));
    return Json::object({{"nodes", nodes}});
}

Json describeState(const Driver& driver) {
    Json state = Json::object({{"scene", className(stage().scene())}});
    if (PlayScene* const scene = playScene()) {
        state.set("theme", scene->curTheme())
            .set("idle", scene->idle())
            .set("coins", scene->counters().shownCoins());
    }
    if (const auto* lobby = dynamic_cast<LevelScene*>(&stage().scene()))
        state.set("coins", lobby->shownCoins());
    // The order matters: the server is asked only in practice, and for coins only once it has a
    // player. A separate key lets the server's coins be compared with those shown.
    if (driver.inPractice() && driver.server().hasPlayer()) state.set("serverCoins", driver.server().coins());
    return state;
}

Json takeStats(Driver& driver) {
    // Takes the timings before the slower work of walking the tree and reading the process's
    // memory.
    const Driver::Timings timings = driver.takeTimings();
    return Json::object({{"nodes", countNodes(stage().scene())},
                         {"textureBytes", Texture::totalBytes()},
                         {"rssBytes", residentBytes()},
                         {"errors", faults().errors},
                         {"missing", std::vector(faults().missing.begin(), faults().missing.end())},
                         {"updateMs", percentiles(timings.update)},
                         {"drawMs", percentiles(timings.draw)},
                         {"drawCalls", timings.drawCalls}});
}

}  // namespace glim::drive
