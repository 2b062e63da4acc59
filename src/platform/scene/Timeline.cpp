#include "platform/scene/Timeline.h"

#include <charconv>

#include "platform/scene/Sprite.h"

namespace glim {
namespace {

using Property = Timeline::Property;

Property parseProperty(const std::string& name) {
    constexpr std::string_view names[] = {"x",      "y",       "rotation", "scale",   "scaleX",
                                          "scaleY", "opacity", "tint",     "visible", "image"};
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) throw JsonError("unknown property " + name);
    return static_cast<Property>(found - names);
}

Timeline::Key parseKey(const Json& json, Property property) {
    const auto ease = easeNamed(json[2].text("linear"));
    if (!ease) throw JsonError("unknown easing " + json[2].text());

    Timeline::Key key{.time = Seconds(json[0].number()), .ease = *ease};
    if (property == Property::image) {
        key.image = json[1].text();
    } else if (property == Property::tint) {
        key.value = parseColor(json[1]);
    } else {
        key.value = json[1].isBool() ? json[1].boolean() : json[1].number();
    }
    return key;
}

Timeline::Track parseTrack(const Json& json) {
    Timeline::Track track{json["node"].text(), parseProperty(json["property"].text())};
    track.keys = json["keys"].map([&](const Json& key) { return parseKey(key, track.property); });
    if (track.keys.empty()) throw JsonError("a track without keys");
    return track;
}

}  // namespace

int parseColor(const Json& json) {
    const std::string text = json.text();
    int rgb = 0;
    if (text.size() != 7 || std::from_chars(&text[1], &text[7], rgb, 16).ptr != &text[7]) {
        throw JsonError(text + " is not a colour");
    }
    return rgb;
}

Timeline Timeline::parse(const Json& json) {
    return {Seconds(json["duration"].number()), json["loop"].boolean(false), json["next"].text(""),
            json["tracks"].map(parseTrack)};
}

void Timeline::Track::apply(Node& target, Seconds time) const {
    const Key* from = keys.data();
    const Key* const last = &keys.back();
    const Seconds reached = time + 1us;
    while (from != last && from[1].time <= reached) ++from;
    const Key* to = from == last ? last : from + 1;
    const double share =
        to->time > from->time ? eased(to->ease, (time - from->time) / (to->time - from->time)) : 0;
    const double value = mix(from->value, to->value, share);

    Node::Pose& pose = target.pose();
    switch (property) {
        case Property::x: pose.offset.x = value; break;
        case Property::y: pose.offset.y = value; break;
        case Property::rotation: pose.rotation = value; break;
        case Property::scale: pose.scale = value; break;
        case Property::scaleX: pose.stretch.x = value; break;
        case Property::scaleY: pose.stretch.y = value; break;
        case Property::opacity: target.setOpacity(value); break;
        case Property::visible: target.setVisible(from->value != 0); break;
        case Property::tint:
            target.setTint(mix(Color::hex(static_cast<int>(from->value)),
                               Color::hex(static_cast<int>(to->value)), share));
            break;
        case Property::image:
            if (auto* sprite = dynamic_cast<Sprite*>(&target);
                sprite && sprite->image().name != from->image) {
                sprite->setImage(from->image);
            }
            break;
    }
}

}  // namespace glim
