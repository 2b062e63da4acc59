#include "platform/scene/Stage.h"

#include <malloc.h>

#include <utility>

#include "platform/core/Runtime.h"

namespace glim {

Stage::Stage(const Display::Options& options)
    : display_(options), canvas_(display_, display_.painter()), scene_(std::make_unique<Scene>()) {}

Stage::~Stage() {
    clear();
}

void Stage::replaceScene(std::unique_ptr<Scene> next, Seconds fade) {
    if (leaving_) bury(std::move(leaving_));
    leaving_ = std::exchange(scene_, std::move(next));
    leaving_->retire();
    fade_ = fadeLeft_ = fade;
    entering_ = true;
}

void Stage::clear() {
    replaceScene(std::make_unique<Scene>());
    bury(std::move(leaving_));
    sweep();
}

void Stage::handle(const Input& input) {
    if (input.kind == Input::Kind::move) return touches_.move(input.point);
    if (input.kind == Input::Kind::release) return touches_.release(input.point);
    keyboard.raise(input);
    if (input.kind == Input::Kind::press && fadeLeft_ <= 0s) touches_.press(*scene_, input.point);
}

void Stage::update(Seconds frameTime) {
    fadeLeft_ -= frameTime;
    scheduler().advance(frameTime);

    if (leaving_ && fadeLeft_ <= fade_ / 2) bury(std::move(leaving_));
    if (fadeLeft_ <= 0s && std::exchange(entering_, false)) guarded([&] { scene_->onEntered(); });
    sweep();
}

void Stage::draw() {
    Paint paint = canvas_.begin();
    guarded([&] { (leaving_ ? leaving_ : scene_)->render(canvas_, paint); });
    if (fadeLeft_ > 0s) {
        paint.alpha = 1 - std::abs(2 * (fadeLeft_ / fade_) - 1);
        canvas_.fill({{}, screenSize()}, Color::black(), paint);
    }
    display_.painter().present();
}

void Stage::releaseUnused() {
    images_.releaseUnused();
    fonts_.releaseUnused();
    // Pictures are decoded on other threads, in memory that the allocator keeps for them once they are freed:
    // without this what the process holds ratchets up to the largest set of pictures ever loaded at once.
    malloc_trim(0);
}

void Stage::bury(std::unique_ptr<Node> node) {
    node->retire();
    buried_.push_back(std::move(node));
}

// Jobs go first: a task's locals may still refer to its node.
void Stage::sweep() {
    do {
        scheduler().sweep();
        std::exchange(buried_, {});
    } while (!buried_.empty());
}

}  // namespace glim
