/*
 * Plays the shooting part of the arrow game, in which the player chooses the targets but the
 * prizes come in the server's order. play() takes one pick per prize and passes it to shoot(),
 * which runs the arrow's flight, the prize's display and the star's flight in turn before it
 * changes the counters. When the arrows or the prizes run out, the targets left over are revealed
 * with the prizes that were missed. A target is known throughout by its index in one table, which
 * also orders the pictures and the touch areas.
 */
#include "app/theme1022/ElementLayer.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/kits/ScriptedPick.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"

namespace glim::theme1022 {
namespace {

struct Target {
    std::string_view name;
    Vec2 place;
    Vec2 landing;  // where an arrow sticks, from its place
};

// The index ties a target to its picture, its touch area and the name of its prize label, and sets
// its moment in the final reveal, so reordering the table changes that rhythm.
constexpr Target targets[] = {
    {"book", {151, 345}},          {"target", {78, 129}},
    {"map", {255, 181}},           {"shoes", {220, 66}, {0, -20}},
    {"box", {449, 331}, {20, 0}},  {"letter", {444, 225}},
    {"parchment", {400, 75}},      {"clevis", {546, 318}, {-5, 0}},
    {"tree", {566, 189}, {0, -7}}, {"bird", {680, 345}, {15, 0}},
    {"purse", {685, 82}},          {"bowie", {796, 256}, {12, 0}},
    {"light", {823, 93}, {18, 0}}, {"scarecrow", {930, 316}, {30, 30}},
    {"barrow", {1013, 205}},       {"shield", {948, 83}},
};

constexpr std::string_view sparks = "1022_game_number_effect2";
constexpr int flightDepth = 5;

// The look is a suffix: "_old" before the shooting, "_ok" after a hit, and none for a target
// revealed as missed.
std::string pictureOf(int target, std::string_view look) {
    return fmt::format("1022_game_{}{}.png", targets[target].name, look);
}

Vec2 prizePlace(int target) {
    return targets[target].place + Vec2{0, 50};
}

Label& addCounter(Node& screen, std::string name, double x) {
    Label& counter = addNumber(screen, "", {screenCenter().x + x, screenSize().height - 40});
    counter.setName(std::move(name));
    return counter;
}

}  // namespace

// The counters are children of the screen and not of the scaled field, so they keep their size and
// their distance from the top edge. The arrow count is read from data_, as the parameter has been
// moved from by then.
ElementLayer::ElementLayer(ArrowBonus data)
    : FeatureScreen(Beneath::shut),
      data_(std::move(data)),
      field_(addField(*this)),
      arrowCounter_(addCounter(*this, "arrow_counter", -400)),
      scoreCounter_(addCounter(*this, "score_counter", 400)),
      arrowNum_(data_.arrows) {
    field_.addChild<Sprite>(0, "1022_game_sence.jpg").setAnchor({0, 0});
    addChild<Sprite>(1, "1022_game_ui.png", Vec2{screenCenter().x, screenSize().height}).setAnchor({0.5, 1});
    for (int i = 0; i < std::ssize(targets); ++i)
        pictures_.push_back(&field_.addChild<Sprite>(0, pictureOf(i, "_old"), targets[i].place));
    showCounters();
}

Task ElementLayer::play() {
    std::vector<Rect> areas;
    for (const Sprite* picture : pictures_)
        areas.push_back({picture->position() - picture->size().center(), picture->size()});
    auto& pick = field_.addChild<ScriptedPick>(0, areas);

    for (const ArrowBonus::Prize prize : data_.yellowNum) {
        // Arrows won on the way prolong the loop, since shoot() has updated the count before this
        // is checked again.
        if (arrowNum_ == 0) break;
        co_await pick.play(1, [&](int target, int) { return shoot(target, prize); });
    }
    co_await wait(1.2s);
    co_await toGrayLeft(pick.rest());
}

Task ElementLayer::shoot(int target, ArrowBonus::Prize prize) {
    co_await biubiu(target);
    pictures_[target]->setImage(pictureOf(target, "_ok"));
    co_await setYellowNumLable(target, prize);
    (prize.isArrows() ? arrowNum_ : score_) += prize.value;
    // The arrow just shot is paid for only now, after its prize is added: a last arrow that wins 3
    // more takes the count from 1 to 4 and then to 3. A prize of 10 still counts as arrows, one of
    // 11 as coins.
    --arrowNum_;
    showCounters();
}

Task ElementLayer::biubiu(int target) {
    const Vec2 landing = targets[target].place + targets[target].landing;
    // Starts 200 beyond the right edge of the screen, converted because the arrow flies in the
    // field's own coordinates.
    const Vec2 bow = field_.toLocal({screenSize().width + 200, screenCenter().y});
    Node& aim = field_.addChild<Sprite>(1, "1022_aim.png", targets[target].place);
    Node& arrow = field_.addChild<Sprite>(flightDepth, "1022_game_arrow_1.png", bow);
    arrow.setAnchor({0, 0}).setScale(0.4).setRotation(130);
    musicPlay().playThemeSound("bonus_fp");
    co_await arrow.tween()
        .jumpTo(landing + Vec2{10, 20}, 200, 1, 0.8s)
        .with()
        .rotateTo(dice().between(35, 55), 0.8s);

    // The flying sprite gives way to an armature at the landing point, which is not removed, so
    // the arrow stays stuck in its target.
    arrow.removeFromParent();
    aim.removeFromParent();
    field_.addChild<Armature>(0, "1022_arrow_anim", landing)
        .play(fmt::format("1022_arrow_hit_{}", dice().between(1, 3)));
}

// Ends when the prize's star has reached its counter.
Task ElementLayer::setYellowNumLable(int target, ArrowBonus::Prize prize) {
    // The star belongs to the screen, because it flies to a counter there, so the field's place
    // must be scaled by hand: at 0.75 the book's {151, 395} becomes {113.25, 296.25}.
    auto& star = addChild<Armature>(flightDepth, sparks, prizePlace(target) * field_.scale().x);
    co_await star.play("1022_game_number_effect2_hit");
    star.setVisible(false);
    if (prize.isArrows()) musicPlay().playThemeSound("+3arrows");
    showPrize(target, prize, true);
    co_await wait(0.7s);

    star.setVisible(true);
    star.play("1022_game_number_star_fly");
    co_await star.tween().moveTo((prize.isArrows() ? arrowCounter_ : scoreCounter_).position(), 0.7s);
    star.removeFromParent();
}

// Each has its own moment, so the targets that were hit leave gaps in the rhythm.
Task ElementLayer::toGrayLeft(std::vector<int> missed) {
    co_await wait(1s);
    // Cut to the shorter list, so that grayNum is never read past its end; targets beyond it keep
    // their old picture.
    missed.resize(std::min(missed.size(), data_.grayNum.size()));
    for (int next = 0, previous = -1; const int target : missed) {
        // Waits 0.1s per step of the index, counted from -1: targets 0, 3 and 4 wait 0.1s, 0.3s
        // and 0.1s. This relies on the indices rising.
        co_await wait((target - std::exchange(previous, target)) * 0.1s);
        pictures_[target]->setImage(pictureOf(target, ""));
        showPrize(target, data_.grayNum[next++], false);
    }
    co_await wait(2.5s);
}

void ElementLayer::showPrize(int target, ArrowBonus::Prize prize, bool hit) {
    const std::string text = (prize.isArrows() ? ";" : "") + std::to_string(prize.value);
    addNumber(field_, text, prizePlace(target), hit ? Digits::gold : Digits::plain)
        .setName(fmt::format("prize_{}", target + 1));
    if (!prize.isArrows()) return;
    field_.addChild<Sprite>(1, hit ? "1022_number_arrow_word.png" : "1022_number_arrow_dark.png",
                            targets[target].place + Vec2{0, 20});
}

void ElementLayer::showCounters() {
    arrowCounter_.setText(std::to_string(arrowNum_));
    showAmount(scoreCounter_, score_);
}

}  // namespace glim::theme1022
