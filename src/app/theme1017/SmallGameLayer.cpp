#include "app/theme1017/SmallGameLayer.h"

#include "app/machine/kits/ScriptedPick.h"
#include "platform/core/Runtime.h"

namespace glim::theme1017 {
namespace {

constexpr const char* cardFile = "1017_ui_side_sence";
constexpr const char* faceDown = "1017_ui_side_sence_1";
constexpr const char* turning = "1017_ui_side_sence_3";
constexpr double cardGap = 280;
constexpr Size cardSize{200, 260};
constexpr Seconds comeStep = 0.3s;  // times the card's number, from 1
constexpr Seconds growth = 0.5s;
constexpr Seconds pickable = 1.4s;  // once the third has come in
constexpr Seconds beforeAward = 0.3s;
constexpr int cardDepth = 1;
constexpr int awardDepth = 2;

}  // namespace

std::string awardImage(PickType type) {
    return fmt::format("1017_ui_side_sence_{}.png", 12 + static_cast<int>(type));
}

Vec2 SmallGameLayer::cardPlace(int card) {
    return screenCenter() + Vec2{cardGap * (card - 1), 0};
}

SmallGameLayer::SmallGameLayer(PickType addType) : FeatureScreen(Beneath::live), addType_(addType) {
    addChild<Sprite>(0, "1017_ui_side_sence_1.png", screenCenter());
    for (int card = 0; card < 3; ++card) {
        Armature& envelope = addChild<Armature>(cardDepth, cardFile, cardPlace(card));
        envelope.setName(fmt::format("card_{}", card + 1)).setScale(0);
        spriteArr_.emplace_back(envelope);
        after(comeStep * (card + 1), [this, card] { comeIn(card); });
    }
}

// Two whole turns as it grows, then it rests face down.
void SmallGameLayer::comeIn(int card) {
    Armature& envelope = *spriteArr_[card];
    envelope.tween().scaleTo(1, growth).with().rotateTo(720, growth).call([&envelope] {
        envelope.setRotation(0);
        envelope.play(faceDown);
    });
}

Task SmallGameLayer::play() {
    std::vector<Rect> areas;
    for (int card = 0; card < 3; ++card)
        areas.push_back({cardPlace(card) - Vec2{cardSize.width / 2, cardSize.height / 2}, cardSize});
    // A touch picks as it comes down.
    ScriptedPick& pick = addChild<ScriptedPick>(5, areas, ScriptedPick::Release::notAwaited);
    co_await wait(pickable);
    int picked = 0;
    co_await pick.play(1, [&picked](int item, int) {
        picked = item;
        return Task();
    });
    pick.removeFromParent();

    co_await showClickedAward(picked);
    co_await showLeftAward(picked);
    co_await wait(beforeAward);
    if (addType_ != PickType::wild) co_await showMoveSp();
}

Task SmallGameLayer::showClickedAward(int card) {
    co_await spriteArr_[card]->play(turning);
    spriteArr_[card]->stop();
    awardSp_ = addChild<Sprite>(awardDepth, awardImage(addType_), cardPlace(card));
    awardSp_->setName("award");
}

// The two others, from the left, take the two other types in either order, and open together.
Task SmallGameLayer::showLeftAward(int picked) {
    auto others = AddBoard{addType_}.others();
    if (dice().oneIn(2)) std::swap(others[0], others[1]);
    std::vector<Task> opening;
    for (int card = 0, next = 0; card < 3; ++card)
        if (card != picked) opening.push_back(openLeft(card, others[next++]));
    for (const Task& task : opening) co_await task;
}

// It rests open, in colour, under the grey of what it held, until the screen goes.
Task SmallGameLayer::openLeft(int card, PickType type) {
    co_await spriteArr_[card]->play(turning);
    spriteArr_[card]->stop();
    Sprite& left = addChild<Sprite>(awardDepth, awardImage(type), cardPlace(card));
    greyOut(left).setName(fmt::format("left_{}", card + 1));
}

// The award swells, then flies down to the win box as it shrinks back.
Task SmallGameLayer::showMoveSp() {
    Sprite& award = *awardSp_;
    co_await award.tween().scaleTo(1.5, 0.5s);
    co_await award.tween().moveTo(screenCenter() - Vec2{0, 250}, 0.5s).with().scaleTo(1, 1s);
}

void SmallGameLayer::onClose() {
    tween().fadeOut(0.3s).remove();
}

}  // namespace glim::theme1017
