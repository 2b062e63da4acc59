/*
 * Turns a JSON description into a scene node in two steps. makeNode picks the class from "type"
 * and sets what belongs to that class alone; placeNode then applies the properties that nodes
 * share, which needs the parent's size for percentages and for the default place. Nothing is kept
 * between calls, and children are left to the caller. An absent key mostly falls back to a fixed
 * default or to what the node already has.
 */
#include "platform/ui/NodeBuilder.h"

#include "platform/scene/Shapes.h"
#include "platform/scene/Timeline.h"
#include "platform/ui/Layout.h"

namespace glim {
namespace {

// A number, or a text such as "50%" or "100%-40".
double parseLength(const Json& json, double whole) {
    // With a whole of 500, "100%-40" stops strtod at the percent sign with 100 read, and the tail
    // "-40" is added to 500, which gives 460. "50%" has an empty tail that counts as 0. A text
    // without a percent sign is taken as a plain number.
    if (!json.isText()) return json.number();
    const std::string text = json.text();
    char* rest = nullptr;
    const double first = std::strtod(text.c_str(), &rest);
    return *rest == '%' ? whole * first / 100 + std::strtod(rest + 1, nullptr) : first;
}

Vec2 parseLengths(const Json& json, Size whole) {
    return {parseLength(json[0], whole.width), parseLength(json[1], whole.height)};
}

// One number serves both axes, so a scale of 2 becomes {2, 2}.
Vec2 parsePair(const Json& json) {
    return json.isNumber() ? Vec2{json.number(), json.number()} : Vec2{json[0].number(), json[1].number()};
}

Color colorOr(const Json& json, Color fallback) {
    return json.isNull() ? fallback : Color::hex(parseColor(json));
}

// Font, size and colours that are not given keep the defaults of TextStyle, while outline, shadow
// and wrap become 0.
TextStyle parseStyle(const Json& json) {
    TextStyle style;
    style.font = json["font"].text(style.font);
    style.size = json["fontSize"].number(style.size);
    style.color = colorOr(json["color"], style.color);
    if (json.has("color2")) style.bottomColor = Color::hex(parseColor(json["color2"]));
    style.outline = json["outline"].number(0);
    style.outlineColor = colorOr(json["outlineColor"], style.outlineColor);
    style.shadow = json["shadow"].number(0);
    const std::string align = json["align"].text("center");
    // A word other than "left" or "right" centres the text.
    style.align = align == "left" ? Align::left : align == "right" ? Align::right : Align::center;
    style.wrap = json["wrap"].number(0);
    return style;
}

// "cell" decides before "font" does: a label with both is cut from an image grid. Without "cell",
// a font name ending in ".fnt" makes a GlyphLabel, and other names, or none, a TtfLabel, the one
// kind that reads the text style.
std::unique_ptr<Node> makeLabel(const Json& json) {
    const std::string text = json["text"].text("");
    std::unique_ptr<Label> label;
    if (json.has("cell")) {
        const Vec2 cell = parsePair(json["cell"]);
        // Only the first character of "first" is used, '0' unless given. A "cell" of 20 means 20
        // by 20.
        label = std::make_unique<GlyphLabel>(text, json["image"].text(), Size{cell.x, cell.y},
                                             json["first"].text("0")[0]);
    } else if (json["font"].text("").ends_with(".fnt")) {
        label = std::make_unique<GlyphLabel>(text, json["font"].text());
    } else {
        label = std::make_unique<TtfLabel>(text, parseStyle(json));
    }
    if (json.has("fit")) label->setFit(json["fit"].number());
    return label;
}

std::unique_ptr<Node> makeButton(const Json& json) {
    auto button = std::make_unique<Button>(json["image"].text(""));
    button->setStateImages(json["pressed"].text(""), json["disabled"].text(""));
    button->setInset(json["inset"].number(0));
    // Without a "control" of its own, the button answers to its node name in Layout::onTap and
    // onControl.
    button->setControlName(json["control"].text(json["name"].text("")));
    button->setEnabled(json["enabled"].boolean(true));
    return button;
}

std::unique_ptr<Node> makeFrame(const Json& json) {
    auto frame = std::make_unique<StretchFrame>(json["image"].text());
    frame->setInset(json["inset"].number(0));
    return frame;
}

std::unique_ptr<Node> makeBar(const Json& json) {
    auto bar = std::make_unique<ProgressBar>(json["image"].text());
    bar->setPercent(json["percent"].number(0));
    bar->setVertical(json["vertical"].boolean(false));
    return bar;
}

// T is Layout or Armature. Without "play" no timeline is asked for here, so a Layout stays with
// the default one it starts by itself.
template <class T>
std::unique_ptr<Node> makeNested(const Json& file, const Json& timeline) {
    auto nested = std::make_unique<T>(file.text());
    if (!timeline.isNull()) nested->play(timeline.text());
    return nested;
}

}  // namespace

// A missing "type" makes a plain node, but an unknown one throws, so that a misspelt type is not
// mistaken for an empty node.
std::unique_ptr<Node> makeNode(const Json& json) {
    const std::string type = json["type"].text("node");
    if (type == "node") return std::make_unique<Node>();
    if (type == "sprite") return std::make_unique<Sprite>(json["image"].text(""));
    if (type == "frame") return makeFrame(json);
    if (type == "color") return std::make_unique<ColorBox>(colorOr(json["color"], Color::black()));
    if (type == "label" || type == "digits") return makeLabel(json);
    if (type == "button") return makeButton(json);
    if (type == "bar") return makeBar(json);
    if (type == "layout") return makeNested<Layout>(json["layout"], json["play"]);
    if (type == "animation") return makeNested<Armature>(json["animation"], json["play"]);
    throw JsonError("unknown node type " + type);
}

// Place, anchor, visibility and additive blending are overwritten even when their keys are absent.
// Name, tag, scale, rotation, tint, opacity and clipping keep what the node had, so what its
// constructor chose survives.
void placeNode(Node& node, const Json& json, Size parentSize) {
    if (json.has("size")) {
        // In a parent of 800 by 600, ["100%-40", 50] gives 760 by 50.
        const Vec2 size = parseLengths(json["size"], parentSize);
        node.setSize({size.x, size.y});
    }
    node.setName(json["name"].text(node.name()))
        .setTag(json["tag"].integer(node.tag()))
        .setPosition(json.has("at") ? parseLengths(json["at"], parentSize) : parentSize.center())
        .setAnchor(json.has("anchor") ? parsePair(json["anchor"]) : Vec2{0.5, 0.5})
        .setScale(json.has("scale") ? parsePair(json["scale"]) : node.scale())
        .setRotation(json["rotation"].number(node.rotation()))
        .setTint(colorOr(json["tint"], node.tint()))
        .setOpacity(json["opacity"].number(node.opacity()))
        .setVisible(json["visible"].boolean(true))
        .setAdditive(json["additive"].boolean(false))
        .setClips(json["clip"].boolean(node.clips()));
}

}  // namespace glim
