/*
 * Burns a fuse above the reels ahead of a big win and puts it back afterwards.
 * FuseBigWin::prelude() awaits Fuse::burn() and then the blast, onTitle() stops whatever still
 * burns and sets off the explosion, and the destructor restores the fuse for the next win. The
 * window reaches the fuse through a handle, which it checks on destruction because the fuse may
 * have gone first.
 */
#include "app/theme1001/Fuse.h"

#include "app/machine/ReelView.h"
#include "app/publicdata/MusicPlay.h"

namespace glim::theme1001 {
namespace {

constexpr Seconds burnTime = 2s;
constexpr double halfLength = 406;
constexpr int ashPieces = 54;
constexpr double ashPitch = 15;

Vec2 sparkAtRest() {
    return {screenCenter().x + halfLength, 570};
}

}  // namespace

Fuse::Fuse()
    : bomb_(addChild<Sprite>(0, "bomb.png", Vec2{screenCenter().x - 490, 470})),
      spark_(play({"spark", "spark"}, *this, sparkAtRest())) {
    for (int i = 0; i < ashPieces; ++i) {
        ashArray_.push_back(
            &addChild<Sprite>(0, "spark_line.png", Vec2{screenCenter().x + 391 - ashPitch * i, 566}));
        ashArray_.back()->setVisible(false);
    }
}

Task Fuse::burn() {
    // 812 / 15 rounds up to 55 steps of about 36 ms, so the 54 ashes appear between 0.04 s and
    // 1.96 s, just within the spark's 2 s run.
    const Seconds perPiece = burnTime / std::ceil(2 * halfLength / ashPitch);
    for (int k = 1; Sprite * ash : ashArray_) ash->tween().wait(perPiece * k++).show();
    co_await spark_.tween().moveBy({-(40 + 2 * halfLength), -20}, burnTime);
    bomb_.stopAll();
    bomb_.setOpacity(0);
    spark_.setVisible(false);
}

void Fuse::smother() {
    spark_.stopAll();
    for (Sprite* ash : ashArray_) ash->stopAll();
}

void Fuse::restore() {
    // Stopping comes first: an ash still waiting in its tween would otherwise show itself after
    // being hidden below.
    smother();
    bomb_.tween().fadeIn(1s);
    spark_.setPosition(sparkAtRest()).setVisible(true);
    for (Sprite* ash : ashArray_) ash->setVisible(false);
}

FuseBigWin::FuseBigWin(MachineHost& host, const BigWinStyle& style, BigWin win, Fuse& fuse,
                       std::function<void()> hideLines)
    : BigWinLayer(host, style, win), fuse_(fuse), hideLines_(std::move(hideLines)) {}

FuseBigWin::~FuseBigWin() {
    if (fuse_) fuse_->restore();
}

Task FuseBigWin::prelude() {
    hideLines_();
    musicPlay().playSound("1001_yx.mp3");
    musicPlay().muteMusic();
    co_await fuse_->burn();

    musicPlay().playSound("1001_zyb.mp3");
    dim();
    blast_ = addChild<Armature>(SlotZorder::bigWinDepth, style().animation, screenCenter() + Vec2{-460, 155});
    co_await blast_->play("bomb_hit");
}

void FuseBigWin::onTitle(Armature&, Label& score, bool halted) {
    hideLines_();
    fuse_->smother();
    dismiss(blast_);
    Armature& explosion =
        play({style().animation, "hit_bomb"}, *this, screenCenter(), SlotZorder::bigWinDepth);
    explosion.tween().wait(explosion.duration("hit_bomb")).remove();
    // A halted title still gets its explosion; only the score's entrance is skipped.
    if (halted) return;

    // The final place is read before the score is moved, since the tween has to bring it back
    // there.
    const Vec2 place = score.position();
    score.setPosition({place.x, 0.7 * screenCenter().y}).setScale(2).setOpacity(50);
    score.tween().moveTo(place, 0.25s).with().scaleTo(1, 0.25s).with().fadeIn(0.25s);
}

}  // namespace glim::theme1001
