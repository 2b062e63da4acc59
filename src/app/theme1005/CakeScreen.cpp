#include "app/theme1005/CakeScreen.h"

#include "app/machine/FeaturePopup.h"
#include "app/machine/kits/ScriptedPick.h"
#include "app/publicdata/MusicPlay.h"

namespace glim::theme1005 {
namespace {

constexpr const char* cakeFile = "1005_something_anim";
constexpr double fallFrom = 800;    // above the screen
constexpr Seconds fall = 0.5s;      // each cake's
constexpr Seconds fallStep = 0.5s;  // from one cake to the next
constexpr Seconds pickable = 3s;    // after the screen opens
constexpr Seconds decorFade = 1.8s;
constexpr Seconds prizeShown = 0.8s;  // after the pick
constexpr Seconds typeShown = 0.9s;   // after the pick
constexpr Seconds otherStep = 0.8s;   // between the two other cakes
constexpr double prizeDrop = 50;      // below the cake's rest
constexpr double symbolRise = 40;     // above it
constexpr double squeezedWild = 0.7;  // of its width, for the picked cake only
const Vec2 boxCorner{90, 106};        // from the rest point
constexpr Size boxSize{179, 212};     // the boxes do not overlap

// By type: the cake's opening, and the prize's picture.
struct Prize {
    const char* movement;
    const char* image;
};
constexpr Prize prizes[] = {{"1005_something_anim_cake", "1005_ui_2x.png"},
                            {"1005_something_anim_cake_5x", "1005_ui_5x.png"},
                            {"1005_something_anim_cake_wild", "1005_ui_wild.png"}};

const Prize& prizeOf(CakeType type) {
    return prizes[static_cast<int>(type) - 1];
}

}  // namespace

std::string prizeImage(CakeType type) {
    return prizeOf(type).image;
}

Vec2 CakeScreen::checkPosCake(int cake) {
    return screenCenter() + Vec2{190.0 * (cake - 1), -10};
}

CakeScreen::CakeScreen(MachineHost& host, const AddBoard& cake)
    : FeatureScreen(Beneath::shut), host_(host), cake_(cake) {
    const Vec2 center = screenCenter();
    blackbg_ = addChild<Sprite>(0, "blackbg.png", center).setScale(1.5).setOpacity(250);

    // A quarter each, mirrored about the middle.
    for (const Vec2 flip : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        Sprite& side = bgImageArray_.add(addChild<Sprite>(1, "1005_ui_side_sence.png", center));
        side.setAnchor({1, 0}).setScale(flip).setOpacity(0);
        side.tween().fadeIn(decorFade);
    }
    for (const bool top : {true, false}) {
        Sprite& shadow = bgImageArray_.add(
            addEdgeShadow(host_.overlay(), top ? "1005_ui_shadow_up.png" : "1005_ui_shadow_down.png", top));
        shadow.setOpacity(0).tween().fadeIn(decorFade);
    }
}

CakeScreen::~CakeScreen() {
    bgImageArray_.dismissAll();
}

Task CakeScreen::play() {
    std::vector<Rect> areas;
    for (int cake = 0; cake < 3; ++cake) areas.push_back({checkPosCake(cake) - boxCorner, boxSize});
    // Only where a touch ends counts, wherever it began.
    ScriptedPick& pick = addChild<ScriptedPick>(5, areas, ScriptedPick::Release::whereItEnds);
    pick_ = pick;
    for (int cake = 0; cake < 3; ++cake) after(fallStep * cake, [this, cake] { dropCake(cake); });

    // There is no countdown: the cakes wait for the player, in auto spin too.
    co_await wait(pickable);
    co_await pick.play(1, [this](int item, int) {
        touchcake_ = item;
        return Task();
    });
    pick.removeFromParent();

    musicPlay().playSound("1005_3v1_2.mp3", 1s);
    playAnimation(touchcake_, typeID_);
    co_await wait(prizeShown);
    Sprite& prize = showPrize(touchcake_, typeID_);
    if (typeID_ == CakeType::wild) prize.setScale({squeezedWild, 1});
    co_await wait(typeShown - prizeShown);
    co_await somethingType(touchcake_);
}

void CakeScreen::onTouchEnded(const Touch& touch) {
    if (pick_) pick_->pickWhereItEnded(touch.position);
}

void CakeScreen::dropCake(int cake) {
    const Vec2 rest = checkPosCake(cake);
    Sprite& falling = cakeArray_.add(addChild<Sprite>(2, "1005_ui_cake.png", Vec2{rest.x, fallFrom}));
    falling.setName("falling_cake");
    falling.tween().moveTo(rest, fall, Ease::backIn).hide().call([this, cake, rest] {
        Armature& landed = cakeArray_.add(addChild<Armature>(3, cakeFile, rest));
        landed.play("1005_something_anim_cake_down");
        landed_[cake] = landed;
        if (cake == 0) musicPlay().playSound("1005_3v1_1.mp3", 2s);
    });
}

// A multiplier stays on show a while before its badge flies; a wild shows the sweet that it turns.
Task CakeScreen::somethingType(int picked) {
    if (typeID_ == CakeType::wild) {
        cakeArray_.add(addChild<Sprite>(4, fmt::format("{}.png", cake_.changeEle.id),
                                        checkPosCake(picked) + Vec2{0, symbolRise}));
        co_await playRemainAnimation(picked);
        co_await wait(3.8s - otherStep);
        bgImageArray_.dismissAll();
        co_await wait(0.2s);
        removeAllChildren();
        co_return;
    }
    co_await wait(1s);
    co_await playRemainAnimation(picked);
    co_await wait(3.5s - 1s - otherStep);
    clearDecor();
    co_await wait(0.8s);
    dismiss(blackbg_);
}

// The two others, from the left, open on the two prizes that were not dealt, the lower one first.
Task CakeScreen::playRemainAnimation(int picked) {
    const auto others = cake_.others();
    int next = 0;
    for (int cake = 0; cake < 3; ++cake) {
        if (cake == picked) continue;
        if (next > 0) co_await wait(otherStep);
        musicPlay().playSound("1005_3v1_2.mp3", 2s);
        playAnimation(cake, others[next]);
        greyOut(showPrize(cake, others[next]));
        ++next;
    }
}

Armature& CakeScreen::playAnimation(int cake, CakeType type) {
    if (landed_[cake]) landed_[cake]->setVisible(false);
    Armature& opened = cakeArray_.add(addChild<Armature>(3, cakeFile, checkPosCake(cake)));
    opened.setName(fmt::format("cake_{}", cake + 1));
    opened.play(prizeOf(type).movement);
    return opened;
}

Sprite& CakeScreen::showPrize(int cake, CakeType type) {
    Sprite& prize = addChild<Sprite>(4, prizeImage(type), checkPosCake(cake) - Vec2{0, prizeDrop});
    prize.setName(fmt::format("prize_{}", cake + 1));
    if (cake != touchcake_) cakeArray_.add(prize);
    return prize;
}

// The picked prize stays on show.
void CakeScreen::clearDecor() {
    bgImageArray_.dismissAll();
    cakeArray_.dismissAll();
}

}  // namespace glim::theme1005
