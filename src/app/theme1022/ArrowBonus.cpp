/*
 * Reads the server's result into an ArrowBonus, and builds the scaled field and the number labels
 * with which both arrow screens draw.
 */
#include "app/theme1022/ArrowBonus.h"

#include "platform/scene/Scene.h"

namespace glim::theme1022 {
namespace {

constexpr double fieldWidth = 1136;

// A negative betNum is raised to 0, so neither the arrow count nor a prize can fall below zero.
int betNum(const Json& award) {
    return std::max(0, award["betNum"].integer());
}

}  // namespace

ArrowBonus ArrowBonus::parse(const Json& result) {
    const auto prize = [](const Json& award) { return Prize{betNum(award)}; };
    return {betNum(result["winSt1"]), result["winSt2"].map(prize), result["awardSt2s"].map(prize)};
}

Node& addField(Node& screen) {
    // A screen 852 wide gives a scale of 852 / 1136 = 0.75.
    return screen.addChild<Node>(1).setScale(screenSize().width / fieldWidth);
}

Label& addNumber(Node& parent, std::string text, Vec2 place, Digits digits) {
    const char* const atlas = digits == Digits::gold ? "1022_number_5.png" : "1022_number_6.png";
    Label& label = parent.addChild<GlyphLabel>(2, std::move(text), atlas, Size{20, 24});
    label.setPosition(place);
    return label;
}

}  // namespace glim::theme1022
