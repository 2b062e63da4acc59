/*
 * Lets the player pick one of three coins, though the face it will show is passed in by the caller
 * beforehand. The constructor sets out the coins and their touch areas; play then waits for one
 * pick, turns that coin, turns the other two on the faces left over, and pauses. A coin's index is
 * the same in coinPlaces, coinAreas and coins_, so their order must stay in step.
 */
#include "app/theme1013/CoinPickLayer.h"

#include "app/publicdata/MusicPlay.h"

namespace glim::theme1013 {
namespace {

constexpr const char* coinFile = "1013_extract_anim_in_2";
constexpr const char* waiting = "1013_extract_anim_in_2_actve_1";
// A face's position here, not its value, picks its movement and its image.
constexpr std::array faces = {5, 7, 9};
constexpr Size coinArea{130, 130};
constexpr Seconds growth = 0.34s;
constexpr Seconds greyAfter = 0.55s;  // from a coin's turn to its grey face
constexpr Seconds beforeStalls = 1.5s;

// In tag order: the middle one high, and one to each side a little lower.
std::vector<Vec2> coinPlaces() {
    const Vec2 center = screenCenter();
    return {center, center + Vec2{-140, -72}, center + Vec2{140, -72}};
}

// Each area is centred on its coin. The side coins stand 140 away and the areas are 130 wide,
// which leaves a gap of 10 between neighbours.
std::vector<Rect> coinAreas() {
    std::vector<Rect> areas;
    for (const Vec2 place : coinPlaces()) areas.push_back({place - coinArea.center(), coinArea});
    return areas;
}

// A face that is none of the three shows as 5.
int faceIndex(int face) {
    const auto* found = std::ranges::find(faces, face);
    return found == faces.end() ? 0 : static_cast<int>(found - faces.begin());
}

std::string movementOf(int face) {
    // Faces 5, 7 and 9 give the endings 2, 4 and 6.
    return fmt::format("1013_extract_anim_in_2_actve_{}", 2 + 2 * faceIndex(face));
}

std::string imageOf(int face) {
    // Faces 5, 7 and 9 give images 5, 6 and 7, so the number in the file's name is not the face.
    return fmt::format("1013_extract_anim_in_{}.png", 5 + faceIndex(face));
}

}  // namespace

CoinPickLayer::CoinPickLayer()
    : FeatureScreen(Beneath::shut),
      pick_(addChild<ScriptedPick>(3, coinAreas(), ScriptedPick::Release::whereItEnds)) {
    Layout& layout = addChild<Layout>(0, "theme1013_ministart");
    // The coins themselves take the press, so the layout's button is hidden.
    layout.node("btn_start").setVisible(false);
    for (const Vec2 place : coinPlaces()) {
        Armature& coin = addChild<Armature>(1, coinFile, place);
        coin.loop(waiting);
        coin.setScale(0);
        coin.tween().scaleTo(1, growth);
        coins_.push_back(&coin);
    }
}

Task CoinPickLayer::play(int face) {
    int picked = 0;
    co_await pick_.play(1, [&](int coin, int) {
        picked = coin;
        return turn(coin, face);
    });
    co_await turnOthers(picked, face);
    co_await wait(beforeStalls);
}

Task CoinPickLayer::turn(int coin, int face) {
    musicPlay().playThemeSound("pingzi", 1s);
    co_await coins_[coin]->play(movementOf(face));
}

// The faces are dealt 5, 7, 9 without the one turned, so the lower one goes to the lower tag.
Task CoinPickLayer::turnOthers(int picked, int face) {
    musicPlay().playThemeSound("pingzi", 1s);
    std::vector<int> rest;
    // Compares with the face as shown, so that an unknown one counts as 5 and two faces are left
    // for two coins. If coin 1 showed 7, coin 0 gets 5 and coin 2 gets 9.
    for (const int other : faces)
        if (other != faces[faceIndex(face)]) rest.push_back(other);

    // Both turns are started in the loop and awaited after it, so they run together.
    std::vector<Job> turns;
    for (int coin = 0, next = 0; coin < std::ssize(coins_); ++coin) {
        if (coin == picked) continue;
        const int shown = rest[next++];
        turns.push_back(coins_[coin]->play(movementOf(shown)));
        Sprite& grey = addChild<Sprite>(2, imageOf(shown), coins_[coin]->position());
        greyOut(grey).setVisible(false);
        grey.setName(fmt::format("coin_face_{}", coin + 1));
        grey.after(greyAfter, [&grey] { grey.setVisible(true); });
    }
    for (Job& turning : turns) co_await turning;
}

}  // namespace glim::theme1013
