/*
 * Translates one node statement into the JSON members of that node. NodeReader takes the name
 * first, then the flags, then what belongs to the kind (text, nested file or box), and the
 * placement last, because the earlier steps contribute to scale and anchor. Files that the node
 * refers to are registered with the plan as required. Pictures drawn in place are planned here as
 * well, under a name made from their content.
 */
#include "tools/bake/layout/NodeFields.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/bake/base/Hash.h"
#include "tools/bake/picture/Layers.h"
#include "tools/bake/picture/PictureIndex.h"
#include "tools/bake/picture/Pictures.h"

namespace bake {
namespace {

// A length with a share becomes a string: share 0.5 and 10 points give "50%+10". The sign is
// written even for positive points, so that the two parts stay apart.
std::string lengthJson(Length length) {
    if (length.share == 0) return formatNumber(length.points);
    return fmt::format("\"{}%{:+}\"", formatNumber(length.share * 100), length.points);
}

std::string pairJson(Pair pair) {
    return json::list({formatNumber(pair.x), formatNumber(pair.y)});
}

bool isPictureName(std::string_view word) {
    return word.ends_with(".png") || word.ends_with(".jpg");
}

// Serves a single node. out_ collects members in writing order, while scale_ and anchor_ gather
// contributions until readPlacement writes them.
class NodeReader {
public:
    NodeReader(const Statement& node, const Planner& planner) : node_(node), planner_(planner) {}

    NodeFields read(Pair shift) {
        const std::string name = readName();
        out_.add("type", json::text(node_.kind));
        for (const char* flag : {"additive", "clip", "vertical"}) {
            if (node_.flag(flag)) out_.add(flag, "true");
        }
        // Kept out of out_, because the Composer combines it with what the timelines hide and
        // writes one `visible` member.
        const bool hidden = node_.flag("hidden");
        if (node_.flag("flip")) scale_.x = -1;
        if (node_.kind == "label" || node_.kind == "digits") {
            readText();
        } else if (node_.kind == "layout" || node_.kind == "animation") {
            readNested();
        } else {
            readBox();
        }
        readPlacement(shift);
        node_.checkRead();
        return {name, hidden, out_};
    }

private:
    /// The first word, or the one after the file of a nested layout or animation, when it has the form of
    /// a name. Read before the flags, so that a node called `hidden` is not hidden.
    std::string readName() const {
        // An explicit `name=` wins. Otherwise only the word at `place` counts: `sprite hero` is
        // named hero, while `sprite hero.png` and `label "Hi"` have no name.
        if (node_.has("name")) return node_.text("name");
        const size_t place = node_.kind == "layout" || node_.kind == "animation" ? 1 : 0;
        if (place >= node_.words.size()) return "";
        const Statement::Word& word = node_.words[place];
        const bool isName = !word.quoted && !isPictureName(word.text) && !looksLikeSize(word);
        return isName ? node_.word(place) : "";
    }

    void readPlacement(Pair shift) {
        // Positions are written from the middle of the parent, hence the added half: a node at 0
        // that its grid shifts by 5 gets "50%+5". Without `at` and without a shift the member is
        // left out.
        const auto [x, y] = parseLengths(node_, node_.text("at", "0"));
        if (node_.has("at") || shift.x != 0 || shift.y != 0) {
            out_.add("at", json::list({lengthJson({x.share + 0.5, x.points + shift.x}),
                                       lengthJson({y.share + 0.5, y.points + shift.y})}));
        }
        // The written scale multiplies what `flip` and `fit` have set, so a flipped node with a
        // scale of 2 both ways ends up with -2 and 2.
        const Pair scale = measure(node_, node_.text("scale", "1"));
        scale_ = {scale_.x * scale.x, scale_.y * scale.y};
        if (scale_.x != 1 || scale_.y != 1) out_.add("scale", pairJson(scale_));
        // A written anchor takes precedence over the one that follows from `align`, and a centred
        // node without either gets no member.
        if (node_.has("anchor") || anchor_.x != 0.5) {
            out_.add("anchor",
                     pairJson(node_.has("anchor") ? measure(node_, node_.text("anchor")) : anchor_));
        }
        if (node_.has("opacity")) out_.add("opacity", json::opacity(node_, node_.text("opacity")));
        copyNumber("rotate", "rotation");
        copyNumber("tag");
        copyNumber("z");
        copyColour("tint");
    }

    void readBox() {
        const std::string size = sizeText(node_, "");
        if (node_.kind == "color") copyColour("color");
        const bool isPlain = node_.kind == "node" || node_.kind == "color";
        // Plain nodes never look for a picture, so a picture word on one stays unread for
        // checkRead.
        const std::string image = isPlain ? "" : readImages(size);
        if (image.empty() && (node_.kind == "frame" || node_.kind == "bar"))
            node_.fail("this node needs a picture");
        // A written size takes precedence; `fit` is looked at only without one.
        if (!size.empty()) {
            const auto [width, height] = parseLengths(node_, size);
            out_.add("size", json::list({lengthJson(width), lengthJson(height)}));
        } else if (node_.has("fit")) {
            const Pair room = measure(node_, node_.text("fit"));
            const Pair own = pictureSize(planner_.pictures.find(planner_.folder, image, node_));
            // The smaller ratio lets the whole picture fit and keeps its proportions: 200 by 100
            // in a room of 100 by 100 gives min(0.5, 1) = 0.5.
            const double scale = std::min(room.x / own.x, room.y / own.y);
            // x is multiplied to keep the sign that `flip` gave it. y is still 1 at this point, so
            // it can simply be set.
            scale_ = {scale_.x * scale, scale};
        }
        if (node_.kind == "frame" || node_.kind == "button") copyNumber("inset");
        if (node_.kind == "bar") copyNumber("percent");
        if (node_.kind == "button" && node_.has("control"))
            out_.add("control", json::text(node_.text("control")));
        if (node_.kind == "button" && !node_.flag("enabled", true)) out_.add("enabled", "false");
    }

    /// Returns the node's usual picture.
    std::string readImages(const std::string& size) {
        // The keys of this map are the states that the node accepts, and also the names of the
        // JSON members. Only a button has more than `image`.
        std::map<std::string, std::string> images = {{"image", imageName()}};
        if (node_.kind == "button") {
            for (const char* state : {"pressed", "disabled"}) images[state] = node_.text(state);
        }
        std::vector<Statement> layers;
        for (const Statement& child : node_.children) {
            if (isLayer(child.kind)) layers.push_back(child);
            if (child.kind != "picture") continue;
            const std::string state = child.text("as", "image");
            if (!images.contains(state))
                child.fail(fmt::format("a {} has no '{}' picture", node_.kind, state));
            // A `picture` child replaces the file named for the same state. Its own size comes
            // first, with the node's as the fallback.
            images[state] = drawInPlace(sizeText(child, size), child.children);
            child.checkRead();
        }
        // Layers that stand directly in the node together form its usual picture, so a second
        // source for that picture is an error.
        if (!layers.empty()) {
            if (!images["image"].empty()) node_.fail("this node has both a picture and layers");
            images["image"] = drawInPlace(size, std::move(layers));
        }
        for (const auto& [state, name] : images) {
            if (!name.empty()) out_.add(state, json::text(required(name)));
        }
        return images["image"];
    }

    /// Names the picture after its content, so that equal ones are baked once.
    std::string drawInPlace(const std::string& size, std::vector<Statement> layers) const {
        // The picture is baked at a fixed size, and a percentage depends on a parent that is not
        // known here.
        if (size.empty() || size.find('%') != std::string::npos)
            node_.fail("a picture drawn in place needs a size in points");
        // The first word, the picture's name, stays empty until the fingerprint is taken. `where`
        // is the node's, so errors in the picture point to the node.
        Statement picture{
            .kind = "picture", .words = {{}, {size}}, .children = std::move(layers), .where = node_.where};
        planner_.pictures.resolve(planner_.folder, picture);
        // The fingerprint is taken after resolve(), which may change the statement, and before the
        // name goes in. That way the name depends on the content alone. The shift drops the lowest
        // 16 bits of the hash, and the rest is padded to 12 hex digits.
        const std::string name = fmt::format("part_{:012x}.png", hashOf(picture.fingerprint()) >> 16);
        picture.words[0].text = name;
        // An equal picture may already have been planned in this folder by another node; planning
        // it again would add the same file twice.
        if (!planner_.plan.isInFolder(planner_.folder, name)) planPicture(picture, planner_);
        return name;
    }

    void readText() {
        // The first quoted word is the text, wherever it stands among the words; `text=` is used
        // only when there is none.
        const auto quoted = std::ranges::find(node_.words, true, &Statement::Word::quoted);
        const bool isQuoted = quoted != node_.words.end();
        out_.add("text",
                 json::text(isQuoted ? node_.word(quoted - node_.words.begin()) : node_.text("text")));
        // For text `fit` is a plain number that is passed on, unlike in readBox, where it is a
        // room to scale a picture into.
        copyNumber("fit");
        const std::string align = node_.text("align", "center");
        // The anchor follows the alignment, so left-aligned text starts at its position and
        // right-aligned text ends there. For digits this is the only effect of `align`, as they
        // return before the member is written.
        anchor_.x = align == "left" ? 0 : align == "right" ? 1 : 0.5;
        if (node_.kind == "digits") {
            out_.add("image", json::text(required(imageName())))
                .add("cell", pairJson(measure(node_, node_.text("cell"))));
            if (node_.has("first")) out_.add("first", json::text(node_.text("first")));
            return;
        }
        // The usual font is left out of the JSON. `title` is short for Title.ttf, and another
        // value is taken as a file name that the plan must provide.
        if (const std::string font = node_.text("font", "text"); font != "text") {
            out_.add("font", json::text(required(font == "title" ? "Title.ttf" : font)));
        }
        // Two colours with a comma between them give `color` and `color2`; a single one gives only
        // `color`.
        const auto colours = split(node_.text("color"), ",");
        if (!colours.empty()) out_.add("color", json::colour(node_, colours.front()));
        if (colours.size() > 1) out_.add("color2", json::colour(node_, colours.back()));
        out_.add("align", json::text(align));
        copyNumber("size", "fontSize");
        for (const char* key : {"outline", "shadow", "wrap"}) copyNumber(key);
        copyColour("outlineColor");
    }

    void readNested() {
        const std::string& file = node_.word(0);
        // The plan is asked for the full file name, but the JSON carries the name without its
        // ending.
        required(file + (node_.kind == "layout" ? ".layout.json" : ".anim.json"));
        out_.add(node_.kind, json::text(file));
        if (node_.has("play")) out_.add("play", json::text(node_.text("play")));
    }

    std::string imageName() const {
        for (size_t i = 0; i < node_.words.size(); ++i) {
            const std::string& word = node_.words[i].text;
            // Words that were already read are skipped, and the first picture name among the rest
            // wins over `image=`.
            if (!node_.words[i].read && isPictureName(word)) return node_.word(i);
        }
        return node_.text("image");
    }

    // Hands the name back, so that a requirement can be registered in the middle of writing a
    // member.
    std::string required(std::string name) const {
        planner_.plan.require(planner_.folder, name, node_);
        return name;
    }

    // A key that is not written adds no member, so the default of 0 below is never used. `field`
    // is given only where the JSON name differs from the recipe's.
    void copyNumber(std::string_view key, std::string_view field = {}) {
        if (node_.has(key)) out_.add(field.empty() ? key : field, formatNumber(node_.number(key, 0)));
    }

    void copyColour(std::string_view key) {
        if (node_.has(key)) out_.add(key, json::colour(node_, node_.text(key)));
    }

    const Statement& node_;
    const Planner& planner_;
    json::Object out_;
    Pair scale_{1, 1};
    Pair anchor_{0.5, 0.5};
};

}  // namespace

NodeFields readNode(const Statement& node, Pair shift, const Planner& planner) {
    return NodeReader(node, planner).read(shift);
}

// The Composer and its grid treat exactly these kinds as nodes. A kind added here is read by
// readBox unless read() gets a branch for it.
bool isNode(const std::string& kind) {
    static const std::set<std::string> kinds = {"node",   "sprite", "frame", "color",  "label",
                                                "digits", "button", "bar",   "layout", "animation"};
    return kinds.contains(kind);
}

}  // namespace bake
