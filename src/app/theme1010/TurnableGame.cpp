/*
 * Runs the prize wheel in three steps that the machine takes in order: waitForStart puts up the
 * disk, turnTo spins it to the sector that parse found and shows the prize, and onEndGame swaps it
 * for the closing figures. The disk's handle is filled in waitForStart and used by the other two,
 * so neither can come first. One armature, scenenode_, plays the movement for each stage.
 */
#include "app/theme1010/TurnableGame.h"

#include "app/layer/common/Wheel.h"
#include "app/machine/SpinReply.h"
#include "platform/scene/Shapes.h"

namespace glim::theme1010 {

WheelResult WheelResult::parse(const Json& result) {
    const Json first = result[0];
    // The braces fill winnum and totalwin by position, so this line depends on the order of the
    // struct's fields.
    WheelResult parsed{parseAmount(first["winAward"]["betNum"]), parseAmount(first["winTotal"])};
    const auto prizes = first["awards"].map([](const Json& award) { return award["betNum"].int64(); });
    const auto index = std::ranges::find(prizes, parsed.winnum) - prizes.begin();
    // Sectors count from 1. With prizes 50, 100, 200, 100 and a win of 100, the search stops at
    // index 1 and gives sector 2; a prize not in the list, or found past the tenth place, leaves
    // 0.
    if (index < std::ssize(prizes) && index < sectors) parsed.resultIndex = static_cast<int>(index) + 1;
    return parsed;
}

TurnbaleGame::TurnbaleGame(Rect reelWindow)
    : FeatureScreen(Beneath::live), scenenode_(addChild<Armature>(1, "1010_turntable_anim", screenCenter())) {
    // Only the background is cut to the reel window; the armature is the layer's own child and is
    // not clipped.
    addChild<RectClip>(0, reelWindow).addChild<Sprite>(0, "1010_turntable_bg.jpg", screenCenter());
}

Task TurnbaleGame::waitForStart() {
    scenenode_.play("1010_turntable_ui_start");
    co_await waitForPress(addButton("enter_btn", {0, -185}));

    disk_ = addChild<Sprite>(0, "1010_turntable_back.png", screenCenter() + Vec2{-140, 26});
    disk_->setName("disk");
    scenenode_.play("1010_turntable_anim_ready");
    co_await waitForPress(addButton("start_btn", {-136, -170}));
}

// The result comes by value, so the coroutine keeps its own copy through the spin and the 3 s
// wait.
Task TurnbaleGame::turnTo(WheelResult result) {
    const WheelMotion motion{.targetangle = wheelRestAngle(result.resultIndex, WheelResult::sectors)};
    co_await spinWheel(*disk_, motion);

    scenenode_.play("1010_turntable_anim_total");
    Label& coinlabel = addNumber("coinlabel", result.winnum, {-140, -165});
    co_await wait(3s);
    coinlabel.removeFromParent();
}

void TurnbaleGame::onEndGame(const WheelResult& result, int betNum, bool closesItself) {
    disk_->removeFromParent();
    scenenode_.play("1010_turntable_ui_end");
    addNumber("winnum", result.winnum, {-165, 75});
    addNumber("betnum", betNum, {122, 75});
    addNumber("totalwin", result.totalwin, {0, -100});

    // Either button, or the timer in autoplay, removes the layer, and that removal is what
    // presentBonus waits for.
    const auto onClose = [this] { removeFromParent(); };
    addButton("collect_btn", {0, -205}).tapped.listen(*this, onClose);
    addButton("close_btn", {245, 248}).tapped.listen(*this, onClose);
    if (closesItself) after(3s, onClose);
}

Button& TurnbaleGame::addButton(const std::string& name, Vec2 offset) {
    auto& button = addChild<Button>(2, "1010_" + name + ".png", screenCenter() + offset);
    button.setControlName(name);
    return button;
}

Task TurnbaleGame::waitForPress(Button& button) {
    co_await button.tapped.next();
    button.removeFromParent();
}

Label& TurnbaleGame::addNumber(std::string name, Coins value, Vec2 offset) {
    // Gold in a thick brown edge, as the theme's digit atlas draws its numbers.
    const TextStyle gold{.size = 48,
                         .color = Color::hex(0xfffbd0),
                         .bottomColor = Color::hex(0xffb21a),
                         .outline = 3,
                         .outlineColor = Color::hex(0x5a2400),
                         .shadow = 3};
    Label& label = addChild<TtfLabel>(2, std::to_string(value), gold);
    label.setName(std::move(name)).setPosition(screenCenter() + offset);
    return label;
}

}  // namespace glim::theme1010
