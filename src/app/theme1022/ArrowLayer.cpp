/*
 * Lets the player pick one of three quivers, although the number of arrows is settled beforehand.
 * The constructor lays out the scene and the touch areas; play() waits for the single pick,
 * reveals the given count there, and then opens the quivers left over with the other counts.
 */
#include "app/theme1022/ArrowLayer.h"

#include <fmt/format.h>

#include "app/publicdata/MusicPlay.h"
#include "app/theme1022/ArrowBonus.h"

namespace glim::theme1022 {
namespace {

constexpr double spacing = 290;
// The wide screen's centre, in the field that is laid out for it.
constexpr Vec2 fieldCenter{1136 / 2, 640 / 2};

// The left edges lie at 185, 475 and 765; with a width of 277 the areas stay 13 apart and never
// overlap.
std::vector<Rect> quiverAreas() {
    std::vector<Rect> areas;
    for (int i = 0; i < 3; ++i) areas.push_back({{185 + spacing * i, 125}, {277, 421}});
    return areas;
}

Vec2 arrowPlace(int quiver) {
    return {410 + spacing * quiver, 470};
}

}  // namespace

// field_ has to be declared before pick_, which is created as its child.
ArrowLayer::ArrowLayer()
    : FeatureScreen(Beneath::shut),
      field_(addField(*this)),
      pick_(field_.addChild<ScriptedPick>(0, quiverAreas(), ScriptedPick::Release::whereItEnds)) {
    musicPlay().playMusic("1022_bonus_bg.mp3");
    addChild<Sprite>(0, "1022_game_sence.jpg", screenCenter());
    field_.addChild<Sprite>(0, "1022_game_sence_1.png", fieldCenter);
    for (int i = 0; i < std::ssize(quivers_); ++i) {
        quivers_[i] = &field_.addChild<Armature>(3, "1022_game_quiver", Vec2{spacing * (i + 1), 700});
        quivers_[i]->play("1022_game_quiver_stand");
    }
}

Task ArrowLayer::play(int arrows) {
    co_await pick_.play(1, [&](int quiver, int) { return showTouchArrow(quiver, arrows); });

    // Runs through 3, 4 and 5 and leaves out the picked count: with 4 arrows the others show 3 and
    // 5, with 3 they show 4 and 5.
    int other = 2;
    for (const int quiver : pick_.rest()) {
        if (++other == arrows) ++other;
        co_await wait(1.5s);
        openQuiver(quiver, other);
        showCount(quiver, other).setTint(Color::hex(0x787878));  // white digits need no more to turn grey
    }
    co_await wait(0.5s);
}

Task ArrowLayer::showTouchArrow(int quiver, int arrows) {
    openQuiver(quiver, arrows);
    auto& burst = field_.addChild<Armature>(4, "1022_game_effect1", arrowPlace(quiver) + Vec2{0, 50});
    co_await burst.play("1022_game_effect1_hit");
    burst.removeFromParent();
    showCount(quiver, arrows);
}

void ArrowLayer::openQuiver(int quiver, int arrows) {
    musicPlay().playThemeSound("+3arrows");
    quivers_[quiver]->play("1022_game_quiver_hit");
    // A count other than 3 or 4 takes the picture for five, while showCount() writes the number
    // itself.
    const char* const word = arrows == 3 ? "three" : arrows == 4 ? "four" : "five";
    field_.addChild<Sprite>(0, fmt::format("1022_game_arrow_{}.png", word), arrowPlace(quiver));
}

Node& ArrowLayer::showCount(int quiver, int arrows) {
    field_.addChild<Sprite>(1, "1022_number_arrow_word.png", arrowPlace(quiver) + Vec2{0, 50});
    return addNumber(field_, std::to_string(arrows), arrowPlace(quiver) + Vec2{0, 80})
        .setName(fmt::format("quiver_{}", quiver + 1))
        .setScale(1.5);
}

}  // namespace glim::theme1022
